-- A billed job card is owed by its customer, at what its lines come to, so its header and each of its lines
-- keep the running totals of that customer's account in step; one not yet delivered is owed nothing yet.
DELIMITER //

CREATE TRIGGER insert_jcard AFTER INSERT ON jcard FOR EACH ROW
    CALL post_job_card(1, IF(NEW.del_date IS NULL, '', NEW.lab_blno), NEW.cname, NEW.rounded, job_card_lines(NEW.jcid, 0))//

CREATE TRIGGER update_jcard AFTER UPDATE ON jcard FOR EACH ROW
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        CALL post_job_card(-1, IF(OLD.del_date IS NULL, '', OLD.lab_blno), OLD.cname, OLD.rounded, job_card_lines(OLD.jcid, 0));
        CALL post_job_card(1, IF(NEW.del_date IS NULL, '', NEW.lab_blno), NEW.cname, NEW.rounded, job_card_lines(NEW.jcid, 0));
    END IF//

-- Lines left without their card post nothing more.
CREATE TRIGGER del_jcard AFTER DELETE ON jcard FOR EACH ROW
    CALL post_job_card(-1, IF(OLD.del_date IS NULL, '', OLD.lab_blno), OLD.cname, OLD.rounded, job_card_lines(OLD.jcid, 0))//

CREATE TRIGGER insert_jcard_det AFTER INSERT ON jcard_det FOR EACH ROW
    CALL post_job_card_lines(NEW.jcid, job_card_lines(NEW.jcid, NEW.detid), job_card_lines(NEW.jcid, 0))//

CREATE TRIGGER update_jcard_det AFTER UPDATE ON jcard_det FOR EACH ROW
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
       AND NOT (NEW.jcid, NEW.amt, NEW.discount) <=> (OLD.jcid, OLD.amt, OLD.discount) THEN
        IF NEW.jcid <=> OLD.jcid THEN
            CALL post_job_card_lines(NEW.jcid,
                                     job_card_lines(NEW.jcid, NEW.detid) + OLD.amt - ROUND(OLD.amt * OLD.discount / 100, 2),
                                     job_card_lines(NEW.jcid, 0));
        ELSE
            CALL post_job_card_lines(OLD.jcid,
                                     job_card_lines(OLD.jcid, 0) + OLD.amt - ROUND(OLD.amt * OLD.discount / 100, 2),
                                     job_card_lines(OLD.jcid, 0));
            CALL post_job_card_lines(NEW.jcid, job_card_lines(NEW.jcid, NEW.detid), job_card_lines(NEW.jcid, 0));
        END IF;
    END IF//

CREATE TRIGGER del_jcard_det AFTER DELETE ON jcard_det FOR EACH ROW
    CALL post_job_card_lines(OLD.jcid, job_card_lines(OLD.jcid, 0) + OLD.amt - ROUND(OLD.amt * OLD.discount / 100, 2),
                             job_card_lines(OLD.jcid, 0))//
