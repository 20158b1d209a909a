-- An untaxed charge paid in cash beside a bill moves the till as its bill stands, and so does a charge whose
-- account is gone (`charge_sign_in_till`), so each row of one keeps the cash account's running totals in step.
-- Most rows of the table are no such charge and leave at once.
DELIMITER //

CREATE TRIGGER insert_oth_info AFTER INSERT ON oth_info FOR EACH ROW
    IF NEW.ent_type IN ('+', '-') AND (NEW.not_ef_vl = 'Y' OR NOT is_an_account(NEW.data_code)) THEN
        CALL post_charge_row(1, NEW.src_type, NEW.src_rec_no, NEW.ent_type, NEW.eff_vat, NEW.not_ef_vl, NEW.gst,
                             NEW.amount, NEW.data_code);
    END IF//

CREATE TRIGGER update_oth_info AFTER UPDATE ON oth_info FOR EACH ROW
    IF (NEW.ent_type IN ('+', '-') OR OLD.ent_type IN ('+', '-'))
       AND (NEW.not_ef_vl = 'Y' OR OLD.not_ef_vl = 'Y' OR NOT is_an_account(NEW.data_code)
            OR NOT is_an_account(OLD.data_code)) THEN
        IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
            CALL post_charge_row(-1, OLD.src_type, OLD.src_rec_no, OLD.ent_type, OLD.eff_vat, OLD.not_ef_vl,
                                 OLD.gst, OLD.amount, OLD.data_code);
            CALL post_charge_row(1, NEW.src_type, NEW.src_rec_no, NEW.ent_type, NEW.eff_vat, NEW.not_ef_vl,
                                 NEW.gst, NEW.amount, NEW.data_code);
        END IF;
    END IF//

CREATE TRIGGER del_oth_info AFTER DELETE ON oth_info FOR EACH ROW
    IF OLD.ent_type IN ('+', '-') AND (OLD.not_ef_vl = 'Y' OR NOT is_an_account(OLD.data_code)) THEN
        CALL post_charge_row(-1, OLD.src_type, OLD.src_rec_no, OLD.ent_type, OLD.eff_vat, OLD.not_ef_vl, OLD.gst,
                             OLD.amount, OLD.data_code);
    END IF//
