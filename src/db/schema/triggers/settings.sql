-- A company's settings that decide how its documents post keep the running totals in step when they change.
DELIMITER //

CREATE TRIGGER update_ask_field AFTER UPDATE ON ask_field FOR EACH ROW
    IF NOT (NEW.cash_sale_in_ledger <=> 'Y') <=> (OLD.cash_sale_in_ledger <=> 'Y') THEN
        CALL move_cash_paid_bills(IF(NEW.cash_sale_in_ledger <=> 'Y', 1, -1));
    END IF//
