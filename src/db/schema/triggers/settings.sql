-- A company's settings that decide how its documents post keep the running totals in step when they change.
DELIMITER //

CREATE TRIGGER update_ask_field AFTER UPDATE ON ask_field FOR EACH ROW
BEGIN
    IF NOT (NEW.cash_sale_in_ledger <=> 'Y') <=> (OLD.cash_sale_in_ledger <=> 'Y') THEN
        CALL move_cash_paid_bills(IF(NEW.cash_sale_in_ledger <=> 'Y', 1, -1));
    END IF;
    -- In books kept by batch number a line keeps to its printed price only where the MRP counts: another
    -- program's change of that leaves draws that the stock correction holds to the price, or no longer.
    IF NOT (NEW.ask_mrp <=> 'Y') <=> (OLD.ask_mrp <=> 'Y')
       AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1) AND EXISTS (SELECT 1 FROM c_order3) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

-- Another account named for what the running totals post to it (the company's cash, the bank's commission on
-- payments, what notes add or take off, the VAT and CST of notes, TCS, the tax on reverse charges), which no
-- window of the program changes once the company is made, as another program may change it: the totals hold
-- the documents' money under the account named before, so the books are marked for the balance correction,
-- which works them out afresh under the one named now, as every report posts them (`balances_wait`).
-- Its stock settings, which no window changes either, mark the books for the stock correction where the
-- figures posted by them stand otherwise than it counts them now (`mark_stock_settings_changed`).
CREATE TRIGGER update_ac_dbf AFTER UPDATE ON ac_dbf FOR EACH ROW
BEGIN
    IF NOT (NEW.cash_ac, NEW.bnk_com_ac, NEW.ret_ad_ls, NEW.vat_ac, NEW.cst_ac)
           <=> (OLD.cash_ac, OLD.bnk_com_ac, OLD.ret_ad_ls, OLD.vat_ac, OLD.cst_ac) THEN
        CALL balances_wait();
    END IF;
    IF NOT (NEW.stk_ded_mth, NEW.adj_est_sl_pur <=> 'Y', NEW.bat_to_qnt <=> 'Y')
           <=> (OLD.stk_ded_mth, OLD.adj_est_sl_pur <=> 'Y', OLD.bat_to_qnt <=> 'Y') THEN
        CALL mark_stock_settings_changed(OLD.stk_ded_mth, OLD.adj_est_sl_pur, OLD.bat_to_qnt, NEW.stk_ded_mth,
                                         NEW.adj_est_sl_pur, NEW.bat_to_qnt);
    END IF;
END//

CREATE TRIGGER update_oth_setting AFTER UPDATE ON oth_setting FOR EACH ROW
    IF NOT (NEW.tcs_out_ac, NEW.tcs_in_sale_ac, NEW.tax_on_rev_charg_ac)
           <=> (OLD.tcs_out_ac, OLD.tcs_in_sale_ac, OLD.tax_on_rev_charg_ac) THEN
        CALL balances_wait();
    END IF//

-- The first slab of a rate, by its key, names the accounts that the taxes of notes and of reverse-charge
-- entries of that rate post to (`post_note_line_as`, `post_reverse_charge_taxes`), which no window of the
-- program changes once the company is made, as another program may: the running totals hold those taxes
-- under the accounts named before, so books that hold such documents (`taxes_posted_by_slabs`) are marked for the
-- balance correction.
CREATE TRIGGER update_tax_slab AFTER UPDATE ON tax_slab FOR EACH ROW
    IF NOT (NEW.taxid, NEW.tax_per, NEW.is_gst, NEW.out_state, NEW.tax_ac, NEW.i_sgst, NEW.o_sgst, NEW.i_cgst,
            NEW.o_cgst, NEW.i_igst, NEW.o_igst)
           <=> (OLD.taxid, OLD.tax_per, OLD.is_gst, OLD.out_state, OLD.tax_ac, OLD.i_sgst, OLD.o_sgst, OLD.i_cgst,
                OLD.o_cgst, OLD.i_igst, OLD.o_igst)
       AND taxes_posted_by_slabs() THEN
        CALL balances_wait();
    END IF//

CREATE TRIGGER insert_tax_slab AFTER INSERT ON tax_slab FOR EACH ROW
    IF taxes_posted_by_slabs() THEN
        CALL balances_wait();
    END IF//

CREATE TRIGGER del_tax_slab AFTER DELETE ON tax_slab FOR EACH ROW
    IF taxes_posted_by_slabs() THEN
        CALL balances_wait();
    END IF//
