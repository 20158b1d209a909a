-- The queue of WhatsApp messages, which the companion program sends.
CREATE TABLE wsap_master (
    auto_id INT NOT NULL AUTO_INCREMENT,
    computer_nm VARCHAR(150) NOT NULL DEFAULT '', -- workstation machine and user name, upper case
    dttm DATETIME DEFAULT NULL, -- queued at
    file_name VARCHAR(500) NOT NULL DEFAULT '', -- full path of the file
    for_prog VARCHAR(50) NOT NULL DEFAULT '', -- sending screen: 'DUES LIST'
    key_fld INT NOT NULL DEFAULT 0, -- party's ledcode
    mess_stat CHAR(1) NOT NULL DEFAULT '', -- N new, C complete; open while not C
    mobile_no VARCHAR(30) NOT NULL DEFAULT '', -- recipient's WhatsApp number
    text_file CHAR(1) NOT NULL DEFAULT '', -- F: message carries a file
    text_mess VARCHAR(5000) NOT NULL DEFAULT '', -- message text; empty for ledgers
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
