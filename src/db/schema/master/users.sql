-- The people who may log in.
CREATE TABLE `user` (
    uid INT NOT NULL AUTO_INCREMENT, -- user number
    admin CHAR(1) NOT NULL DEFAULT '', -- Y administrator, N other user
    show_bside_data CHAR(1) NOT NULL DEFAULT '', -- Y a non-administrator starts on side B
    tran_edt_num INT NOT NULL DEFAULT 0, -- per-user edit limit count, read by entry screens
    tran_edt_type CHAR(1) NOT NULL DEFAULT '', -- B limit by count, otherwise by days
    uname VARCHAR(50) NOT NULL DEFAULT '', -- login name
    upass VARCHAR(255) NOT NULL DEFAULT '', -- Argon2id hash of the password
    PRIMARY KEY (uid)
) ENGINE=InnoDB;

-- Each user's menu.
CREATE TABLE open_prg (
    auto_id INT NOT NULL AUTO_INCREMENT,
    defa_name VARCHAR(100) NOT NULL DEFAULT '', -- default caption
    disp_name VARCHAR(100) NOT NULL DEFAULT '', -- caption shown in the menu
    have_child CHAR(1) NOT NULL DEFAULT '',
    hotkey VARCHAR(30) NOT NULL DEFAULT '', -- short-cut key of the entry
    img_path VARCHAR(150) NOT NULL DEFAULT '', -- picture file of the entry
    orderno INT NOT NULL DEFAULT 0, -- position in the menu
    parent_pop VARCHAR(100) NOT NULL DEFAULT '', -- parent pop-up menu
    pname VARCHAR(100) NOT NULL DEFAULT '',
    prog_name VARCHAR(150) NOT NULL DEFAULT '', -- program or command of the entry
    pstatus CHAR(1) NOT NULL DEFAULT '',
    pstatus1 CHAR(1) NOT NULL DEFAULT '',
    ptype VARCHAR(20) NOT NULL DEFAULT '',
    uid INT NOT NULL DEFAULT 0, -- owning user; 0 marks the template menu rows
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- What each user did.
CREATE TABLE tessalylog (
    auto_id INT NOT NULL AUTO_INCREMENT,
    action VARCHAR(500) NOT NULL DEFAULT '', -- what was done
    ccode INT NOT NULL DEFAULT 0, -- company in which the action happened
    prog_name VARCHAR(100) NOT NULL DEFAULT '', -- program or screen
    system_id VARCHAR(50) NOT NULL DEFAULT '', -- name of the computer
    user_id INT NOT NULL DEFAULT 0, -- uid of the acting user
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- The fields that can be chosen for lists.
CREATE TABLE field_list (
    auto_id INT NOT NULL AUTO_INCREMENT,
    descr VARCHAR(100) NOT NULL DEFAULT '', -- caption
    fld_name VARCHAR(50) NOT NULL DEFAULT '',
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
