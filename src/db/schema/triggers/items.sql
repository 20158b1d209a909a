-- The stock of each pack of an item, and the contents of item profiles.
DELIMITER //

CREATE TRIGGER ins_purch4 AFTER INSERT ON purch4 FOR EACH ROW
    UPDATE prod_pack SET stock = stock + NEW.quantity WHERE idprod_pack = NEW.idprod_pack//

CREATE TRIGGER update_purch4 AFTER UPDATE ON purch4 FOR EACH ROW
    IF NOT NEW.quantity <=> OLD.quantity THEN
        UPDATE prod_pack SET stock = stock - OLD.quantity WHERE idprod_pack = OLD.idprod_pack;
        UPDATE prod_pack SET stock = stock + NEW.quantity WHERE idprod_pack = NEW.idprod_pack;
    END IF//

CREATE TRIGGER del_purch4 AFTER DELETE ON purch4 FOR EACH ROW
    UPDATE prod_pack SET stock = stock - OLD.quantity WHERE idprod_pack = OLD.idprod_pack//

CREATE TRIGGER update_c_order4 AFTER UPDATE ON c_order4 FOR EACH ROW
    IF NOT NEW.quantity <=> OLD.quantity THEN
        CALL post_sold_pack(OLD.s_rec_no, OLD.idprod_pack, OLD.quantity);
        CALL post_sold_pack(NEW.s_rec_no, NEW.idprod_pack, -NEW.quantity);
    END IF//

CREATE TRIGGER del_c_order4 AFTER DELETE ON c_order4 FOR EACH ROW
    CALL post_sold_pack(OLD.s_rec_no, OLD.idprod_pack, OLD.quantity)//

CREATE TRIGGER mfg_AFTER_DELETE AFTER DELETE ON mfg FOR EACH ROW
    IF OLD.ent_type = 'F' THEN
        DELETE FROM prod_prof WHERE profid = OLD.mfg_code;
    END IF//
