-- Fuel tanks.
CREATE TABLE tank (
    tank_no INT NOT NULL AUTO_INCREMENT,
    PRIMARY KEY (tank_no)
) ENGINE=InnoDB;

-- Dip readings of a tank.
CREATE TABLE tank_dip (
    tank_dip_id INT NOT NULL AUTO_INCREMENT,
    PRIMARY KEY (tank_dip_id)
) ENGINE=InnoDB;

-- The chart that turns a dip into litres.
CREATE TABLE tnk_chrt (
    e_rec_no INT NOT NULL AUTO_INCREMENT,
    PRIMARY KEY (e_rec_no)
) ENGINE=InnoDB;

-- Kerosene allotments.
CREATE TABLE sk_al_db (
    auto_id INT NOT NULL AUTO_INCREMENT,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Kerosene deliveries.
CREATE TABLE sk_del_d (
    sk_deli_no INT NOT NULL AUTO_INCREMENT,
    PRIMARY KEY (sk_deli_no)
) ENGINE=InnoDB;
