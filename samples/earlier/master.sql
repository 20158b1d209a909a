/*M!999999\- enable the sandbox mode */ 

/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;
/*!40101 SET @OLD_CHARACTER_SET_RESULTS=@@CHARACTER_SET_RESULTS */;
/*!40101 SET @OLD_COLLATION_CONNECTION=@@COLLATION_CONNECTION */;
/*!40101 SET NAMES utf8mb4 */;
/*!40103 SET @OLD_TIME_ZONE=@@TIME_ZONE */;
/*!40103 SET TIME_ZONE='+00:00' */;
/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */;
/*!40014 SET @OLD_FOREIGN_KEY_CHECKS=@@FOREIGN_KEY_CHECKS, FOREIGN_KEY_CHECKS=0 */;
/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;
/*!40111 SET @OLD_SQL_NOTES=@@SQL_NOTES, SQL_NOTES=0 */;
DROP TABLE IF EXISTS `compinfo`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `compinfo` (
  `ccode` int(11) NOT NULL DEFAULT 0,
  `cname` varchar(100) NOT NULL DEFAULT '',
  `finyr` char(8) NOT NULL DEFAULT '',
  `finyr1` char(8) NOT NULL DEFAULT '',
  `backcode` int(11) NOT NULL DEFAULT 0,
  `nextcode` int(11) NOT NULL DEFAULT 0,
  `alt_bk_drv` char(1) NOT NULL DEFAULT '',
  `app_no` int(11) NOT NULL DEFAULT 0,
  `billno` int(11) NOT NULL DEFAULT 0,
  `bkp_in_mon` char(1) NOT NULL DEFAULT '',
  `bkup_drive` char(1) NOT NULL DEFAULT '',
  `bkup_path` varchar(100) NOT NULL DEFAULT '',
  `bus_style` varchar(20) NOT NULL DEFAULT '',
  `c_brk_no` int(11) NOT NULL DEFAULT 0,
  `cadd1` varchar(30) NOT NULL DEFAULT '',
  `cadd2` varchar(30) NOT NULL DEFAULT '',
  `cadd3` varchar(30) NOT NULL DEFAULT '',
  `cash_m_no` int(11) NOT NULL DEFAULT 0,
  `ccity` varchar(25) NOT NULL DEFAULT '',
  `chal_no` int(11) NOT NULL DEFAULT 0,
  `crdt_m_no` int(11) NOT NULL DEFAULT 0,
  `crn_no` int(11) NOT NULL DEFAULT 0,
  `currdate` char(8) NOT NULL DEFAULT '',
  `current` char(1) NOT NULL DEFAULT '',
  `date_bkup` char(1) NOT NULL DEFAULT '',
  `dl_upto` varchar(10) NOT NULL DEFAULT '',
  `dlno` varchar(100) NOT NULL DEFAULT '',
  `gen_inv_no` int(11) NOT NULL DEFAULT 0,
  `inv_nm_o` int(11) NOT NULL DEFAULT 0,
  `lastdate` char(8) NOT NULL DEFAULT '',
  `lock_date` char(8) NOT NULL DEFAULT '',
  `mailon` varchar(100) NOT NULL DEFAULT '',
  `mrp_inv_no` int(11) NOT NULL DEFAULT 0,
  `no_of_tran` int(11) NOT NULL DEFAULT 0,
  `place` varchar(15) NOT NULL DEFAULT '',
  `pr_no` int(11) NOT NULL DEFAULT 0,
  `prn_cname` varchar(35) NOT NULL DEFAULT '',
  `quit_prop` char(1) NOT NULL DEFAULT '',
  `rpl_no` int(11) NOT NULL DEFAULT 0,
  `s_brk_no` int(11) NOT NULL DEFAULT 0,
  `sr_no` int(11) NOT NULL DEFAULT 0,
  `tag_with` int(11) NOT NULL DEFAULT 0,
  `tax_inv_no` int(11) NOT NULL DEFAULT 0,
  `tf_inv_no` int(11) NOT NULL DEFAULT 0,
  `tin_cst` varchar(50) NOT NULL DEFAULT '',
  `tin_vat` varchar(20) NOT NULL DEFAULT '',
  `trnf_code` int(11) NOT NULL DEFAULT 0,
  `username` varchar(100) NOT NULL DEFAULT '',
  `v_currdate` char(8) NOT NULL DEFAULT '',
  `v_lastdate` char(8) NOT NULL DEFAULT '',
  `vno` int(11) NOT NULL DEFAULT 0,
  `yc_brk_no` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`ccode`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `compinfo` WRITE;
/*!40000 ALTER TABLE `compinfo` DISABLE KEYS */;
INSERT INTO `compinfo` VALUES
(1,'NIRMAL MEDICAL AGENCIES','20250401','20260331',0,0,'',0,0,'','','','',0,'','','',0,'',0,0,0,'20250401','Y','','','',0,0,'20250401','','',0,0,'',0,'NIRMAL MEDICAL AGENCIES','',0,0,0,0,0,0,'','',0,'','','',0,0),
(2,'NIRMAL MEDICAL AGENCIES','20250401','20260331',0,0,'',0,0,'','','','',0,'','','',0,'',0,0,0,'20250401','Y','','','',0,0,'20250401','','',0,0,'',0,'NIRMAL MEDICAL AGENCIES','',0,0,0,0,0,0,'','',0,'','','',0,0);
/*!40000 ALTER TABLE `compinfo` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `field_list`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `field_list` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `descr` varchar(100) NOT NULL DEFAULT '',
  `fld_name` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `field_list` WRITE;
/*!40000 ALTER TABLE `field_list` DISABLE KEYS */;
/*!40000 ALTER TABLE `field_list` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `open_prg`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `open_prg` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `defa_name` varchar(100) NOT NULL DEFAULT '',
  `disp_name` varchar(100) NOT NULL DEFAULT '',
  `have_child` char(1) NOT NULL DEFAULT '',
  `hotkey` varchar(30) NOT NULL DEFAULT '',
  `img_path` varchar(150) NOT NULL DEFAULT '',
  `orderno` int(11) NOT NULL DEFAULT 0,
  `parent_pop` varchar(100) NOT NULL DEFAULT '',
  `pname` varchar(100) NOT NULL DEFAULT '',
  `prog_name` varchar(150) NOT NULL DEFAULT '',
  `pstatus` char(1) NOT NULL DEFAULT '',
  `pstatus1` char(1) NOT NULL DEFAULT '',
  `ptype` varchar(20) NOT NULL DEFAULT '',
  `uid` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `open_prg` WRITE;
/*!40000 ALTER TABLE `open_prg` DISABLE KEYS */;
/*!40000 ALTER TABLE `open_prg` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `tessalylog`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tessalylog` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `action` varchar(500) NOT NULL DEFAULT '',
  `ccode` int(11) NOT NULL DEFAULT 0,
  `prog_name` varchar(100) NOT NULL DEFAULT '',
  `system_id` varchar(50) NOT NULL DEFAULT '',
  `user_id` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tessalylog` WRITE;
/*!40000 ALTER TABLE `tessalylog` DISABLE KEYS */;
/*!40000 ALTER TABLE `tessalylog` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `user`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `user` (
  `uid` int(11) NOT NULL AUTO_INCREMENT,
  `admin` char(1) NOT NULL DEFAULT '',
  `show_bside_data` char(1) NOT NULL DEFAULT '',
  `tran_edt_num` int(11) NOT NULL DEFAULT 0,
  `tran_edt_type` char(1) NOT NULL DEFAULT '',
  `uname` varchar(50) NOT NULL DEFAULT '',
  `upass` varchar(255) NOT NULL DEFAULT '',
  PRIMARY KEY (`uid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `user` WRITE;
/*!40000 ALTER TABLE `user` DISABLE KEYS */;
/*!40000 ALTER TABLE `user` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `wsap_master`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `wsap_master` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `computer_nm` varchar(150) NOT NULL DEFAULT '',
  `dttm` datetime DEFAULT NULL,
  `file_name` varchar(500) NOT NULL DEFAULT '',
  `for_prog` varchar(50) NOT NULL DEFAULT '',
  `key_fld` int(11) NOT NULL DEFAULT 0,
  `mess_stat` char(1) NOT NULL DEFAULT '',
  `mobile_no` varchar(30) NOT NULL DEFAULT '',
  `text_file` char(1) NOT NULL DEFAULT '',
  `text_mess` varchar(5000) NOT NULL DEFAULT '',
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `wsap_master` WRITE;
/*!40000 ALTER TABLE `wsap_master` DISABLE KEYS */;
/*!40000 ALTER TABLE `wsap_master` ENABLE KEYS */;
UNLOCK TABLES;
/*!40103 SET TIME_ZONE=@OLD_TIME_ZONE */;

/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;
/*!40014 SET FOREIGN_KEY_CHECKS=@OLD_FOREIGN_KEY_CHECKS */;
/*!40014 SET UNIQUE_CHECKS=@OLD_UNIQUE_CHECKS */;
/*!40101 SET CHARACTER_SET_CLIENT=@OLD_CHARACTER_SET_CLIENT */;
/*!40101 SET CHARACTER_SET_RESULTS=@OLD_CHARACTER_SET_RESULTS */;
/*!40101 SET COLLATION_CONNECTION=@OLD_COLLATION_CONNECTION */;
/*!40111 SET SQL_NOTES=@OLD_SQL_NOTES */;

