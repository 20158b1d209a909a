-- A reverse-charge entry posts the tax of its lines from its day, so its header and each of its lines keep
-- the running totals of the tax accounts in step. Deleting the entry takes its lines out with it (purchases.sql).
DELIMITER //

CREATE TRIGGER update_rev_charge AFTER UPDATE ON rev_charge FOR EACH ROW
    IF NOT (OLD.bdate <> '') <=> (NEW.bdate <> '') OR NOT NEW.idrc <=> OLD.idrc THEN
        IF OLD.bdate <> '' THEN
            CALL post_reverse_charge_lines(-1, OLD.idrc);
        END IF;
        IF NEW.bdate <> '' THEN
            CALL post_reverse_charge_lines(1, NEW.idrc);
        END IF;
    END IF//

CREATE TRIGGER insert_rev_charge1 AFTER INSERT ON rev_charge1 FOR EACH ROW
    CALL post_reverse_charge_line(1, NEW.idrc, NEW.gst, NEW.sgst_amt, NEW.cgst_amt, NEW.igst_amt, NEW.yes_rcm,
                                  NEW.input_claim)//

CREATE TRIGGER update_rev_charge1 AFTER UPDATE ON rev_charge1 FOR EACH ROW
    IF NOT (NEW.idrc, NEW.gst, NEW.sgst_amt, NEW.cgst_amt, NEW.igst_amt, NEW.yes_rcm, NEW.input_claim)
           <=> (OLD.idrc, OLD.gst, OLD.sgst_amt, OLD.cgst_amt, OLD.igst_amt, OLD.yes_rcm, OLD.input_claim) THEN
        CALL post_reverse_charge_line(-1, OLD.idrc, OLD.gst, OLD.sgst_amt, OLD.cgst_amt, OLD.igst_amt, OLD.yes_rcm,
                                      OLD.input_claim);
        CALL post_reverse_charge_line(1, NEW.idrc, NEW.gst, NEW.sgst_amt, NEW.cgst_amt, NEW.igst_amt, NEW.yes_rcm,
                                      NEW.input_claim);
    END IF//

CREATE TRIGGER del_rev_charge1 AFTER DELETE ON rev_charge1 FOR EACH ROW
    CALL post_reverse_charge_line(-1, OLD.idrc, OLD.gst, OLD.sgst_amt, OLD.cgst_amt, OLD.igst_amt, OLD.yes_rcm,
                                  OLD.input_claim)//
