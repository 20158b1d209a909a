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
DROP TABLE IF EXISTS `ac_dbf`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `ac_dbf` (
  `ccode` int(11) NOT NULL AUTO_INCREMENT,
  `ac_cd_nm` varchar(30) NOT NULL DEFAULT '',
  `adj_dtl_in_ledger` char(1) NOT NULL DEFAULT '',
  `adj_est_sl_pur` char(1) NOT NULL DEFAULT '',
  `areaincmdrft` char(1) NOT NULL DEFAULT '',
  `ask_2nd_grp_in_comp_ent` char(1) NOT NULL DEFAULT '',
  `ask_branch` char(1) NOT NULL DEFAULT '',
  `ask_composition` char(1) NOT NULL DEFAULT '',
  `ask_seller_in_purch` char(1) NOT NULL DEFAULT '',
  `ask_third_unit` char(1) NOT NULL DEFAULT '',
  `auto_sms` char(1) NOT NULL DEFAULT '',
  `barcode` char(1) NOT NULL DEFAULT '',
  `bat_to_qnt` char(1) NOT NULL DEFAULT '',
  `batch_nat` varchar(20) NOT NULL DEFAULT '',
  `bnk_chr_ac` int(11) NOT NULL DEFAULT 0,
  `bnk_com_ac` int(11) NOT NULL DEFAULT 0,
  `brk_exp_cd` int(11) NOT NULL DEFAULT 0,
  `cash_ac` int(11) NOT NULL DEFAULT 0,
  `claim_ac` int(11) NOT NULL DEFAULT 0,
  `comp_printed` char(1) NOT NULL DEFAULT '',
  `company_label` varchar(30) NOT NULL DEFAULT '',
  `cst_ac` int(11) NOT NULL DEFAULT 0,
  `cur_cmdbtn` varchar(500) NOT NULL DEFAULT '',
  `cur_hotkey` varchar(500) NOT NULL DEFAULT '',
  `disc_ac` int(11) NOT NULL DEFAULT 0,
  `disc_calc` char(1) NOT NULL DEFAULT '',
  `dsno` int(11) NOT NULL DEFAULT 0,
  `est_eff_stk_rpt` char(1) NOT NULL DEFAULT '',
  `excel_font` varchar(50) NOT NULL DEFAULT '',
  `excel_size` int(11) NOT NULL DEFAULT 0,
  `firm_add_rpt` char(1) NOT NULL DEFAULT '',
  `firm_dlno_rpt` char(1) NOT NULL DEFAULT '',
  `firm_nm_each_page` char(1) NOT NULL DEFAULT '',
  `firm_nm_rpt` char(1) NOT NULL DEFAULT '',
  `firm_tin_vat_rpt` char(1) NOT NULL DEFAULT '',
  `full_page` char(1) NOT NULL DEFAULT '',
  `hor_line_rpt` char(1) NOT NULL DEFAULT '',
  `hotkey_background` char(1) NOT NULL DEFAULT '',
  `hotkey_border` char(1) NOT NULL DEFAULT '',
  `incl_tax` char(1) NOT NULL DEFAULT '',
  `ioc_ac` int(11) NOT NULL DEFAULT 0,
  `item_margin` decimal(8,2) NOT NULL DEFAULT 0.00,
  `jrnl_reg_head` varchar(25) NOT NULL DEFAULT '',
  `jrnl_reg_prn_narr` char(1) NOT NULL DEFAULT '',
  `left_marg` int(11) NOT NULL DEFAULT 0,
  `mrp_sale_scm_eff` char(1) NOT NULL DEFAULT '',
  `oth_chr_per_nm` varchar(30) NOT NULL DEFAULT '',
  `pack_name` varchar(30) NOT NULL DEFAULT '',
  `prod_sl_stmt_wo_scm` char(1) NOT NULL DEFAULT '',
  `pur_dif_ac` int(11) NOT NULL DEFAULT 0,
  `pur_dis_ac` int(11) NOT NULL DEFAULT 0,
  `pur_ent_font_bold` char(1) NOT NULL DEFAULT '',
  `pur_ret_ac` int(11) NOT NULL DEFAULT 0,
  `refno_in_series` char(1) NOT NULL DEFAULT '',
  `ret_ad_ls` int(11) NOT NULL DEFAULT 0,
  `rtl_inv_no` int(11) NOT NULL DEFAULT 0,
  `scheme_ac` int(11) NOT NULL DEFAULT 0,
  `ser_bil_ac` int(11) NOT NULL DEFAULT 0,
  `ser_tax_ac` int(11) NOT NULL DEFAULT 0,
  `show_dl_type1_sl` varchar(5) NOT NULL DEFAULT '',
  `show_sale` varchar(5) NOT NULL DEFAULT '',
  `sl_ret_ac` int(11) NOT NULL DEFAULT 0,
  `sl_rnd_ac` int(11) NOT NULL DEFAULT 0,
  `sl_sep_vat` char(1) NOT NULL DEFAULT '',
  `slfoodlicno` varchar(5) NOT NULL DEFAULT '',
  `sr_eff_ac` int(11) NOT NULL DEFAULT 0,
  `stk_ded_mth` int(11) NOT NULL DEFAULT 0,
  `tag_item` char(1) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `trnf_sl_ac` int(11) NOT NULL DEFAULT 0,
  `vat_ac` int(11) NOT NULL DEFAULT 0,
  `ver_line_rpt` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`ccode`)
) ENGINE=InnoDB AUTO_INCREMENT=3 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `ac_dbf` WRITE;
/*!40000 ALTER TABLE `ac_dbf` DISABLE KEYS */;
INSERT INTO `ac_dbf` VALUES
(2,'','','N','','','N','','','','','N','N','',3,2,7,1,8,'Y','',18,'','',5,'',0,'N','Arial',10,'Y','N','N','Y','N','N','N','Y','Y','N',0,0.00,'','Y',30,'','','','',10,9,'',11,'',14,0,6,15,16,'','',12,4,'','',0,1,'','N',13,17,'N',NULL);
/*!40000 ALTER TABLE `ac_dbf` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_ac_dbf BEFORE UPDATE ON ac_dbf FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_ac_dbf BEFORE DELETE ON ac_dbf FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('ac_dbf', 'CCODE', OLD.CCODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `adjustment`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `adjustment` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `adjustment` decimal(8,2) NOT NULL DEFAULT 0.00,
  `src_rec_no` int(11) NOT NULL DEFAULT 0,
  `src_type` char(1) NOT NULL DEFAULT '',
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `adjustment` WRITE;
/*!40000 ALTER TABLE `adjustment` DISABLE KEYS */;
/*!40000 ALTER TABLE `adjustment` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `ask_field`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `ask_field` (
  `ccode` int(11) NOT NULL AUTO_INCREMENT,
  `ac_cnf_bmes` varchar(255) NOT NULL DEFAULT '',
  `all_stk_sl` char(1) NOT NULL DEFAULT '',
  `ask_2nd_itemgrp` char(1) NOT NULL DEFAULT '',
  `ask_batch` int(11) NOT NULL DEFAULT 0,
  `ask_cs_cr_memo` char(1) NOT NULL DEFAULT '',
  `ask_dl_no` char(1) NOT NULL DEFAULT '',
  `ask_expiry` int(11) NOT NULL DEFAULT 0,
  `ask_godown` char(1) NOT NULL DEFAULT '',
  `ask_mr_name` char(1) NOT NULL DEFAULT '',
  `ask_mrp` char(1) NOT NULL DEFAULT '',
  `ask_no_of_case_pur` char(1) NOT NULL DEFAULT '',
  `ask_prd_alias` char(1) NOT NULL DEFAULT '',
  `ask_prd_cd` char(1) NOT NULL DEFAULT '',
  `ask_prd_loc` char(1) NOT NULL DEFAULT '',
  `ask_prd_type` char(1) NOT NULL DEFAULT '',
  `ask_prod_company` char(1) NOT NULL DEFAULT '',
  `ask_prod_order` char(1) NOT NULL DEFAULT '',
  `ask_prod_pack` char(1) NOT NULL DEFAULT '',
  `ask_prod_print_name` char(1) NOT NULL DEFAULT '',
  `ask_pur_ddno` char(1) NOT NULL DEFAULT '',
  `ask_pur_deal` char(1) NOT NULL DEFAULT '',
  `ask_pym_dt` char(1) NOT NULL DEFAULT '',
  `ask_ref_no_in_vch` char(1) NOT NULL DEFAULT '',
  `ask_salesman_in_vch` char(1) NOT NULL DEFAULT '',
  `ask_schedule` char(1) NOT NULL DEFAULT '',
  `ask_sec_unit` char(1) NOT NULL DEFAULT '',
  `ask_serial` char(1) NOT NULL DEFAULT '',
  `ask_sl_deal` char(1) NOT NULL DEFAULT '',
  `ask_strip_size` char(1) NOT NULL DEFAULT '',
  `ask_us_cd` char(1) NOT NULL DEFAULT '',
  `ask_vehicle_in_pur` char(1) NOT NULL DEFAULT '',
  `batch_name` varchar(30) NOT NULL DEFAULT '',
  `bill_preview` char(1) NOT NULL DEFAULT '',
  `brk_exp_name` varchar(30) NOT NULL DEFAULT '',
  `button_style` int(11) NOT NULL DEFAULT 0,
  `calcode` char(1) NOT NULL DEFAULT '',
  `cash_sale_in_ledger` char(1) NOT NULL DEFAULT '',
  `chal_in_purch` char(1) NOT NULL DEFAULT '',
  `cheq_incr_by` char(1) NOT NULL DEFAULT '',
  `chk_dup_ledalias` char(1) NOT NULL DEFAULT '',
  `chk_dup_lednm` char(1) NOT NULL DEFAULT '',
  `chk_dup_prdcd` char(1) NOT NULL DEFAULT '',
  `chk_dup_prdnm` char(1) NOT NULL DEFAULT '',
  `cmd_grad_mode` int(11) NOT NULL DEFAULT 0,
  `cmd_height` int(11) NOT NULL DEFAULT 0,
  `cmd_whiteness` int(11) NOT NULL DEFAULT 0,
  `dmp_installed` char(1) NOT NULL DEFAULT '',
  `due_dt_in_pur` char(1) NOT NULL DEFAULT '',
  `force_dup_ledalias` char(1) NOT NULL DEFAULT '',
  `force_dup_lednm` char(1) NOT NULL DEFAULT '',
  `force_dup_prdcd` char(1) NOT NULL DEFAULT '',
  `force_dup_prdnm` char(1) NOT NULL DEFAULT '',
  `idraft_prt_list` int(11) NOT NULL DEFAULT 0,
  `ledger_bill_chal` char(1) NOT NULL DEFAULT '',
  `maintain_bill_series` char(1) NOT NULL DEFAULT '',
  `maintain_stock` char(1) NOT NULL DEFAULT '',
  `odraft_prt_list` int(11) NOT NULL DEFAULT 0,
  `prd_cd_len` int(11) NOT NULL DEFAULT 0,
  `prd_cd_name` varchar(30) NOT NULL DEFAULT '',
  `prod_srch_on` char(1) NOT NULL DEFAULT '',
  `pur_chal_name` varchar(20) NOT NULL DEFAULT '',
  `pur_party_list` int(11) NOT NULL DEFAULT 0,
  `qnt_deci` int(11) NOT NULL DEFAULT 0,
  `qunit_col_in_sale` char(1) NOT NULL DEFAULT '',
  `round_style` char(1) NOT NULL DEFAULT '',
  `sale_ac_style` int(11) NOT NULL DEFAULT 0,
  `sh_all_bat_in_sale` char(1) NOT NULL DEFAULT '',
  `sl_party_list` int(11) NOT NULL DEFAULT 0,
  `stk_order_in_sl` int(11) NOT NULL DEFAULT 0,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`ccode`)
) ENGINE=InnoDB AUTO_INCREMENT=3 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `ask_field` WRITE;
/*!40000 ALTER TABLE `ask_field` DISABLE KEYS */;
INSERT INTO `ask_field` VALUES
(2,'','','',3,'','Y',3,'N','','Y','','','N','','','Y','','Y','','','Y','Y','','','Y','N','N','Y','Y','N','','','','',1,'A','N','','Y','','Y','','Y',1,30,0,'N','Y','','','','',0,'','N','Y',0,0,'','P','',0,0,'','',1,'',0,1,'N',NULL);
/*!40000 ALTER TABLE `ask_field` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_ask_field BEFORE UPDATE ON ask_field FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_ask_field BEFORE DELETE ON ask_field FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('ask_field', 'CCODE', OLD.CCODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `back_color`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `back_color` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `cmd_border_color` int(11) NOT NULL DEFAULT 0,
  `cmd_button` int(11) NOT NULL DEFAULT 0,
  `cmd_button_2` int(11) NOT NULL DEFAULT 0,
  `cmd_sel_color` int(11) NOT NULL DEFAULT 0,
  `cmd_sel_color_2` int(11) NOT NULL DEFAULT 0,
  `cmdbutton` int(11) NOT NULL DEFAULT 0,
  `cnt_main_other` int(11) NOT NULL DEFAULT 0,
  `cnt_title_other` int(11) NOT NULL DEFAULT 0,
  `ent_form_tit_clr1` int(11) NOT NULL DEFAULT 0,
  `ent_form_tit_clr2` int(11) NOT NULL DEFAULT 0,
  `ent_form_top_clr` int(11) NOT NULL DEFAULT 0,
  `firm_edit_ci1` int(11) NOT NULL DEFAULT 0,
  `firm_edit_ci2` int(11) NOT NULL DEFAULT 0,
  `firm_edit_ge1` int(11) NOT NULL DEFAULT 0,
  `firm_edit_ge2` int(11) NOT NULL DEFAULT 0,
  `firm_edit_pr1` int(11) NOT NULL DEFAULT 0,
  `firm_edit_pr2` int(11) NOT NULL DEFAULT 0,
  `firm_edit_sl1` int(11) NOT NULL DEFAULT 0,
  `firm_edit_sl2` int(11) NOT NULL DEFAULT 0,
  `frm_achead_ent` int(11) NOT NULL DEFAULT 0,
  `frm_attention` int(11) NOT NULL DEFAULT 0,
  `frm_cbr_ent` int(11) NOT NULL DEFAULT 0,
  `frm_in_achead` int(11) NOT NULL DEFAULT 0,
  `frm_in_other` int(11) NOT NULL DEFAULT 0,
  `frm_in_pur_ent` int(11) NOT NULL DEFAULT 0,
  `frm_in_sale_ent` int(11) NOT NULL DEFAULT 0,
  `frm_other` int(11) NOT NULL DEFAULT 0,
  `frm_pur_ent` int(11) NOT NULL DEFAULT 0,
  `frm_sale` int(11) NOT NULL DEFAULT 0,
  `frm_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `frm_vch_cont` int(11) NOT NULL DEFAULT 0,
  `frm_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `frm_vch_ent_list` int(11) NOT NULL DEFAULT 0,
  `frm_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `frm_vch_purc` int(11) NOT NULL DEFAULT 0,
  `frm_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `frm_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `frm_vch_sale` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_invdet_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_invlist_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_main_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_other` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_prd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_invdet_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_invdet_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_invlist_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_invlist_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_line_main_sale` int(11) NOT NULL DEFAULT 0,
  `grd_line_other` int(11) NOT NULL DEFAULT 0,
  `grd_main_cbr_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_hdr_sale` int(11) NOT NULL DEFAULT 0,
  `grd_main_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_sale` int(11) NOT NULL DEFAULT 0,
  `grd_main_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_sel_sale` int(11) NOT NULL DEFAULT 0,
  `grd_main_spl_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_spl_sale` int(11) NOT NULL DEFAULT 0,
  `grd_other` int(11) NOT NULL DEFAULT 0,
  `grd_prd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_prod_hdr_sale` int(11) NOT NULL DEFAULT 0,
  `grd_prod_sale` int(11) NOT NULL DEFAULT 0,
  `grd_prod_sel_sale` int(11) NOT NULL DEFAULT 0,
  `grd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_other` int(11) NOT NULL DEFAULT 0,
  `grd_sel_prd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_stk_hdr_sale` int(11) NOT NULL DEFAULT 0,
  `grd_stk_sale` int(11) NOT NULL DEFAULT 0,
  `grd_stk_sel_sale` int(11) NOT NULL DEFAULT 0,
  `grd_vch_ent_list_1` int(11) NOT NULL DEFAULT 0,
  `grd_vch_ent_list_2` int(11) NOT NULL DEFAULT 0,
  `grd_vch_ent_list_sel` int(11) NOT NULL DEFAULT 0,
  `hotkey` int(11) NOT NULL DEFAULT 0,
  `hotkey_desc` int(11) NOT NULL DEFAULT 0,
  `hotkey_desc_selected` int(11) NOT NULL DEFAULT 0,
  `hotkey_selected` int(11) NOT NULL DEFAULT 0,
  `input_achead_ent` int(11) NOT NULL DEFAULT 0,
  `input_cbrk_ent` int(11) NOT NULL DEFAULT 0,
  `input_other` int(11) NOT NULL DEFAULT 0,
  `input_pur_ent` int(11) NOT NULL DEFAULT 0,
  `input_sale` int(11) NOT NULL DEFAULT 0,
  `input_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `input_vch_cont` int(11) NOT NULL DEFAULT 0,
  `input_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `input_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `input_vch_purc` int(11) NOT NULL DEFAULT 0,
  `input_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `input_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `input_vch_sale` int(11) NOT NULL DEFAULT 0,
  `label_achead_ent` int(11) NOT NULL DEFAULT 0,
  `label_attention` int(11) NOT NULL DEFAULT 0,
  `label_nor_attention` int(11) NOT NULL DEFAULT 0,
  `label_other` int(11) NOT NULL DEFAULT 0,
  `label_pur_ent` int(11) NOT NULL DEFAULT 0,
  `label_sale_spl` int(11) NOT NULL DEFAULT 0,
  `label_sel_other` int(11) NOT NULL DEFAULT 0,
  `lbl_title_sale_edt` int(11) NOT NULL DEFAULT 0,
  `lbl_title_sale_ent` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_cont` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_purc` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `lbl_vch_sale` int(11) NOT NULL DEFAULT 0,
  `lst_achead_ent` int(11) NOT NULL DEFAULT 0,
  `lst_other` int(11) NOT NULL DEFAULT 0,
  `lst_pur_ent` int(11) NOT NULL DEFAULT 0,
  `lst_sale` int(11) NOT NULL DEFAULT 0,
  `lst_sel_achead_ent` int(11) NOT NULL DEFAULT 0,
  `lst_sel_other` int(11) NOT NULL DEFAULT 0,
  `lst_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `lst_sel_sale` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_cont` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_purc` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_sale` int(11) NOT NULL DEFAULT 0,
  `lst_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `lst_vch_cont` int(11) NOT NULL DEFAULT 0,
  `lst_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `lst_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `lst_vch_purc` int(11) NOT NULL DEFAULT 0,
  `lst_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `lst_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `lst_vch_sale` int(11) NOT NULL DEFAULT 0,
  `prog_title` int(11) NOT NULL DEFAULT 0,
  `rpt_form_tit_clr1` int(11) NOT NULL DEFAULT 0,
  `rpt_form_tit_clr2` int(11) NOT NULL DEFAULT 0,
  `rpt_form_top_clr` int(11) NOT NULL DEFAULT 0,
  `tool_tip` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB AUTO_INCREMENT=2 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `back_color` WRITE;
/*!40000 ALTER TABLE `back_color` DISABLE KEYS */;
INSERT INTO `back_color` VALUES
(1,16447477,16777215,16183788,15919326,16441285,16183788,16447477,15983570,16183788,15983570,10050591,16447477,16447477,16447477,16447477,16447477,16447477,16447477,16447477,16447477,15465215,16447477,16447477,16447477,16447477,16447477,16447477,16447477,16447477,15857646,16447477,15790587,16447477,15529722,16446196,15790587,15857646,16447477,15919326,15919326,15919326,15919326,15919326,15919326,16777215,16441285,16777215,16441285,14734795,14734795,16777215,15919326,16777215,16777215,16441285,16441285,15465215,15465215,16777215,16777215,15919326,16777215,16441285,16777215,16441285,16441285,16441285,15919326,16777215,16441285,16777215,16579062,16441285,16183788,16183788,16441285,16441285,13760255,13760255,13760255,13760255,13760255,13760255,13760255,13760255,13760255,13760255,13760255,13760255,13760255,16447477,15465215,15465215,16447477,16447477,16447477,16441285,15983570,15983570,15919326,15919326,15919326,15919326,15919326,15919326,15919326,15919326,16777215,16777215,16777215,16777215,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16777215,16777215,16777215,16777215,16777215,16777215,16777215,16777215,15983570,16183788,15983570,10050591,15465215);
/*!40000 ALTER TABLE `back_color` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `batch_file`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `batch_file` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `batch` varchar(30) NOT NULL DEFAULT '',
  `deal` varchar(20) NOT NULL DEFAULT '',
  `discount` decimal(8,2) NOT NULL DEFAULT 0.00,
  `ex_duty` decimal(9,3) NOT NULL DEFAULT 0.000,
  `exp_dt` varchar(10) NOT NULL DEFAULT '',
  `free` varchar(20) NOT NULL DEFAULT '',
  `invdate` char(8) NOT NULL DEFAULT '',
  `invno` varchar(30) NOT NULL DEFAULT '',
  `item_code` int(11) NOT NULL DEFAULT 0,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `mrp` decimal(14,2) NOT NULL DEFAULT 0.00,
  `pur_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `rate` decimal(15,3) NOT NULL DEFAULT 0.000,
  `tax` decimal(8,2) NOT NULL DEFAULT 0.00,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `INVDATE` (`invdate`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `batch_file` WRITE;
/*!40000 ALTER TABLE `batch_file` DISABLE KEYS */;
/*!40000 ALTER TABLE `batch_file` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_batch_file BEFORE UPDATE ON batch_file FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_batch_file BEFORE DELETE ON batch_file FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('batch_file', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `batch_stock`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `batch_stock` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `batch` varchar(30) NOT NULL DEFAULT '',
  `exp_dt` varchar(10) NOT NULL DEFAULT '',
  `godown_no` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `rcvd_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `sale_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `wh_sl_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  PRIMARY KEY (`auto_id`),
  KEY `ITEM_CODE` (`item_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `batch_stock` WRITE;
/*!40000 ALTER TABLE `batch_stock` DISABLE KEYS */;
/*!40000 ALTER TABLE `batch_stock` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `bil_form`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `bil_form` (
  `fld_id` int(11) NOT NULL AUTO_INCREMENT,
  `bcolor` int(11) DEFAULT NULL,
  `below_fld` varchar(50) NOT NULL DEFAULT '',
  `blank_line` int(11) NOT NULL DEFAULT 0,
  `bold` char(1) NOT NULL DEFAULT '',
  `calc_eff` char(1) NOT NULL DEFAULT '',
  `char_aft` char(1) NOT NULL DEFAULT '',
  `char_bef` char(1) NOT NULL DEFAULT '',
  `chk_fld` char(1) NOT NULL DEFAULT '',
  `descr` varchar(150) NOT NULL DEFAULT '',
  `dos_font` char(1) NOT NULL DEFAULT '',
  `fcolor` int(11) NOT NULL DEFAULT 0,
  `fld_name` varchar(15) NOT NULL DEFAULT '',
  `fld_type` char(1) NOT NULL DEFAULT '',
  `fld_type1` char(1) NOT NULL DEFAULT '',
  `font_name` varchar(50) NOT NULL DEFAULT '',
  `font_size` int(11) NOT NULL DEFAULT 0,
  `for_name` varchar(25) NOT NULL DEFAULT '',
  `format_fld` varchar(30) NOT NULL DEFAULT '',
  `gwid` int(11) NOT NULL DEFAULT 0,
  `last_spc` int(11) NOT NULL DEFAULT 0,
  `lead_spc` int(11) NOT NULL DEFAULT 0,
  `line_after` char(1) NOT NULL DEFAULT '',
  `line_bef` char(1) NOT NULL DEFAULT '',
  `n_pr_w_oth` char(1) NOT NULL DEFAULT '',
  `notprnself` char(1) NOT NULL DEFAULT '',
  `portion` char(1) NOT NULL DEFAULT '',
  `print_it` char(1) NOT NULL DEFAULT '',
  `print_zero` char(1) NOT NULL DEFAULT '',
  `prn_alws` char(1) NOT NULL DEFAULT '',
  `prn_order` int(11) NOT NULL DEFAULT 0,
  `prn_w_blnk` char(1) NOT NULL DEFAULT '',
  `prog_type` char(1) NOT NULL DEFAULT '',
  `pwfoth` char(1) NOT NULL DEFAULT '',
  `rec_type` char(1) NOT NULL DEFAULT '',
  `rotate` int(11) NOT NULL DEFAULT 0,
  `sideprint` char(1) NOT NULL DEFAULT '',
  `spc_to_use` int(11) NOT NULL DEFAULT 0,
  `sub_align` char(1) NOT NULL DEFAULT '',
  `sub_order` int(11) NOT NULL DEFAULT 0,
  `sub_tl_bld` char(1) NOT NULL DEFAULT '',
  `sub_total` char(1) NOT NULL DEFAULT '',
  `tbl_name` varchar(30) NOT NULL DEFAULT '',
  `text_2_prn` varchar(500) NOT NULL DEFAULT '',
  `text_align` char(1) NOT NULL DEFAULT '',
  `text_wid` varchar(15) NOT NULL DEFAULT '',
  `trail_spc` int(11) NOT NULL DEFAULT 0,
  `txt_al_cd` char(1) NOT NULL DEFAULT '',
  `underline` char(1) NOT NULL DEFAULT '',
  `xcord` varchar(4) NOT NULL DEFAULT '',
  `ycord` varchar(4) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`fld_id`),
  KEY `FLD_ID` (`fld_id`),
  KEY `FOR_NAME` (`for_name`),
  KEY `FLD_NAME` (`fld_name`),
  KEY `PORTION` (`portion`),
  KEY `PRINT_IT` (`print_it`),
  KEY `FLD_TYPE` (`fld_type`),
  KEY `FLD_TYPE1` (`fld_type1`),
  KEY `REC_TYPE` (`rec_type`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `bil_form` WRITE;
/*!40000 ALTER TABLE `bil_form` DISABLE KEYS */;
/*!40000 ALTER TABLE `bil_form` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_bil_form BEFORE UPDATE ON bil_form FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_bil_form BEFORE DELETE ON bil_form FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('bil_form', 'FLD_ID', OLD.FLD_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `bill_dispatch`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `bill_dispatch` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `bill_dispatch` WRITE;
/*!40000 ALTER TABLE `bill_dispatch` DISABLE KEYS */;
/*!40000 ALTER TABLE `bill_dispatch` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_bill_dispatch BEFORE UPDATE ON bill_dispatch FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_bill_dispatch BEFORE DELETE ON bill_dispatch FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('bill_dispatch', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `bilty`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `bilty` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`),
  KEY `P_REC_NO` (`p_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `bilty` WRITE;
/*!40000 ALTER TABLE `bilty` DISABLE KEYS */;
/*!40000 ALTER TABLE `bilty` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `booking`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `booking` (
  `bkid` int(11) NOT NULL AUTO_INCREMENT,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`bkid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `booking` WRITE;
/*!40000 ALTER TABLE `booking` DISABLE KEYS */;
/*!40000 ALTER TABLE `booking` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_booking BEFORE UPDATE ON booking FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_booking BEFORE DELETE ON booking FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('booking', 'BKID', OLD.BKID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `booking1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `booking1` (
  `det_id` int(11) NOT NULL AUTO_INCREMENT,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`det_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `booking1` WRITE;
/*!40000 ALTER TABLE `booking1` DISABLE KEYS */;
/*!40000 ALTER TABLE `booking1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_booking1 BEFORE UPDATE ON booking1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_booking1 BEFORE DELETE ON booking1 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('booking1', 'DET_ID', OLD.DET_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `bpurch1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `bpurch1` (
  `p_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `pno` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `rec_type` char(1) NOT NULL DEFAULT '',
  `batch` varchar(30) NOT NULL DEFAULT '',
  `exp_dt` varchar(10) NOT NULL DEFAULT '',
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `free` varchar(20) NOT NULL DEFAULT '',
  `deal` varchar(20) NOT NULL DEFAULT '',
  `short_qnt` varchar(20) NOT NULL DEFAULT '',
  `l_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `boxsize` int(11) NOT NULL DEFAULT 0,
  `casesize` varchar(20) NOT NULL DEFAULT '',
  `stock` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `stock1` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `ad_chr_per_u` varchar(20) NOT NULL DEFAULT '',
  `adjustment` decimal(15,3) NOT NULL DEFAULT 0.000,
  `barcode` varchar(50) NOT NULL DEFAULT '',
  `br_code` int(11) NOT NULL DEFAULT 0,
  `bst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `calcode` char(1) NOT NULL DEFAULT '',
  `case_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `case_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `casesize3` varchar(20) NOT NULL DEFAULT '',
  `cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `cst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cst_suff` decimal(15,3) NOT NULL DEFAULT 0.000,
  `dis_pr_mth` int(11) NOT NULL DEFAULT 0,
  `disc1_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `disc_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `disc_mth` int(11) NOT NULL DEFAULT 0,
  `discount` decimal(9,3) NOT NULL DEFAULT 0.000,
  `discount1` decimal(8,2) NOT NULL DEFAULT 0.00,
  `exc_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `exp_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `flat_rate` varchar(20) NOT NULL DEFAULT '',
  `godown_no` int(11) NOT NULL DEFAULT 0,
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `in_transit` char(1) NOT NULL DEFAULT '',
  `incl_tax` char(1) NOT NULL DEFAULT '',
  `item_descr` varchar(150) NOT NULL DEFAULT '',
  `locked` char(1) NOT NULL DEFAULT '',
  `margin_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `mfg_code` int(11) NOT NULL DEFAULT 0,
  `mfg_dt` char(8) NOT NULL DEFAULT '',
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `net_rate` varchar(20) NOT NULL DEFAULT '',
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `oth_charge` decimal(14,2) NOT NULL DEFAULT 0.00,
  `oth_chr_am` varchar(20) NOT NULL DEFAULT '',
  `oth_chr_pr` decimal(8,2) NOT NULL DEFAULT 0.00,
  `out_state` char(1) NOT NULL DEFAULT '',
  `pur_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `qps` decimal(14,2) NOT NULL DEFAULT 0.00,
  `sale_pri_2` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `vat_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `vat_on` char(1) NOT NULL DEFAULT '',
  `wh_sl_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  `s_bonus` varchar(20) NOT NULL DEFAULT '',
  PRIMARY KEY (`p_rec_no`),
  KEY `P_REC_NO` (`p_rec_no`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `TAG_ID` (`tag_id`),
  KEY `PNO` (`pno`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `bpurch1` WRITE;
/*!40000 ALTER TABLE `bpurch1` DISABLE KEYS */;
/*!40000 ALTER TABLE `bpurch1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_bpurch1 BEFORE UPDATE ON bpurch1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_bpurch1 AFTER UPDATE ON bpurch1 FOR EACH ROW
IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
AND NOT (NEW.stock, NEW.stock1, NEW.item_code, NEW.casesize)
<=> (OLD.stock, OLD.stock1, OLD.item_code, OLD.casesize) THEN
CALL post_remainder('-', 'B', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize);
CALL post_remainder('+', 'B', NEW.item_code, NEW.stock, NEW.stock1, NEW.casesize);
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_bpurch1 BEFORE DELETE ON bpurch1 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('bpurch1', 'P_REC_NO', OLD.P_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_bpurch1 AFTER DELETE ON bpurch1 FOR EACH ROW
CALL post_remainder('-', 'B', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `bpurchase`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `bpurchase` (
  `pno` int(11) NOT NULL AUTO_INCREMENT,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `invno` varchar(30) NOT NULL DEFAULT '',
  `invsedt` char(8) NOT NULL DEFAULT '',
  `invrcvdt` char(8) NOT NULL DEFAULT '',
  `invval` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cash` decimal(14,2) NOT NULL DEFAULT 0.00,
  `paid_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `inv_stat` char(1) NOT NULL DEFAULT '',
  `br_code` int(11) NOT NULL DEFAULT 0,
  `calcode` char(1) NOT NULL DEFAULT '',
  `carrier_cd` int(11) NOT NULL DEFAULT 0,
  `cash_dis` decimal(9,3) NOT NULL DEFAULT 0.000,
  `cdper_on_prdamt` char(1) NOT NULL DEFAULT '',
  `chaldate` char(8) NOT NULL DEFAULT '',
  `chalno` varchar(30) NOT NULL DEFAULT '',
  `chq_dd_no` varchar(30) NOT NULL DEFAULT '',
  `cntrl_box` char(1) NOT NULL DEFAULT '',
  `cs_dis_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cs_dis_on` decimal(14,2) NOT NULL DEFAULT 0.00,
  `dis_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `due_date` char(8) NOT NULL DEFAULT '',
  `exp_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `inv_type` char(1) NOT NULL DEFAULT '',
  `is_gst` char(1) NOT NULL DEFAULT '',
  `less` decimal(14,2) NOT NULL DEFAULT 0.00,
  `lr_date` char(8) NOT NULL DEFAULT '',
  `lr_given` char(1) NOT NULL DEFAULT '',
  `lr_no` varchar(30) NOT NULL DEFAULT '',
  `no_of_case` varchar(20) NOT NULL DEFAULT '',
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `prd_val1` decimal(14,2) NOT NULL DEFAULT 0.00,
  `prd_val2` decimal(14,2) NOT NULL DEFAULT 0.00,
  `prd_val3` decimal(14,2) NOT NULL DEFAULT 0.00,
  `pur_type` char(1) NOT NULL DEFAULT '',
  `rd_per_no` varchar(20) NOT NULL DEFAULT '',
  `rnd_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `seller_code` int(11) NOT NULL DEFAULT 0,
  `tax1` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tax2` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tax3` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `taxtype` char(1) NOT NULL DEFAULT '',
  `tcs_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tcs_per` decimal(9,3) NOT NULL DEFAULT 0.000,
  `topay_paid` char(1) NOT NULL DEFAULT '',
  `totval` decimal(14,2) NOT NULL DEFAULT 0.00,
  `vat_ic` char(1) NOT NULL DEFAULT '',
  `vat_on` char(1) NOT NULL DEFAULT '',
  `vat_on_fr` char(1) NOT NULL DEFAULT '',
  `vehicle_no` varchar(20) NOT NULL DEFAULT '',
  `vno` int(11) NOT NULL DEFAULT 0,
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`pno`),
  KEY `PNO` (`pno`),
  KEY `LEDCODE` (`ledcode`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `bpurchase` WRITE;
/*!40000 ALTER TABLE `bpurchase` DISABLE KEYS */;
/*!40000 ALTER TABLE `bpurchase` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_bpurchase BEFORE UPDATE ON bpurchase FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_bpurchase BEFORE DELETE ON bpurchase FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('bpurchase', 'PNO', OLD.PNO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_bpurchase AFTER DELETE ON bpurchase FOR EACH ROW
DELETE FROM bpurch1 WHERE pno = OLD.pno 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `branch`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `branch` (
  `br_code` int(11) NOT NULL AUTO_INCREMENT,
  `br_name` varchar(50) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`br_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `branch` WRITE;
/*!40000 ALTER TABLE `branch` DISABLE KEYS */;
/*!40000 ALTER TABLE `branch` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_branch BEFORE UPDATE ON branch FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_branch BEFORE DELETE ON branch FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('branch', 'BR_CODE', OLD.BR_CODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `bsales`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `bsales` (
  `order_no` int(11) NOT NULL AUTO_INCREMENT,
  `date` char(8) NOT NULL DEFAULT '',
  `bill_no` varchar(30) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `sale_type` char(1) NOT NULL DEFAULT '',
  `total` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cash` decimal(14,2) NOT NULL DEFAULT 0.00,
  `paid_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `bil_status` char(1) NOT NULL DEFAULT '',
  `app_no` int(11) NOT NULL DEFAULT 0,
  `bank` int(11) NOT NULL DEFAULT 0,
  `bill_suffix` varchar(20) NOT NULL DEFAULT '',
  `bprinted` int(11) NOT NULL DEFAULT 0,
  `br_code` int(11) NOT NULL DEFAULT 0,
  `calcode` char(1) NOT NULL DEFAULT '',
  `case_eff` char(1) NOT NULL DEFAULT '',
  `case_qnt` char(1) NOT NULL DEFAULT '',
  `cash1` decimal(14,2) NOT NULL DEFAULT 0.00,
  `challan_no` varchar(30) NOT NULL DEFAULT '',
  `cs_cr` char(1) NOT NULL DEFAULT '',
  `due_on` char(8) NOT NULL DEFAULT '',
  `hypo_code` int(11) NOT NULL DEFAULT 0,
  `idstate` int(11) NOT NULL DEFAULT 0,
  `inv_type` char(1) NOT NULL DEFAULT '',
  `is_gst` char(1) NOT NULL DEFAULT '',
  `jorder_no` int(11) NOT NULL DEFAULT 0,
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `oth_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `out_state` char(1) NOT NULL DEFAULT '',
  `printed` int(11) NOT NULL DEFAULT 0,
  `reg_unreg` char(1) NOT NULL DEFAULT '',
  `rounded` char(1) NOT NULL DEFAULT '',
  `s_no` int(11) NOT NULL DEFAULT 0,
  `sep_scm` int(11) NOT NULL DEFAULT 0,
  `ser_code` int(11) NOT NULL DEFAULT 0,
  `system_id` varchar(50) NOT NULL DEFAULT '',
  `tcs_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tcs_per` decimal(9,3) NOT NULL DEFAULT 0.000,
  `time` varchar(20) NOT NULL DEFAULT '',
  `user_id` int(11) NOT NULL DEFAULT 0,
  `vat_on` char(1) NOT NULL DEFAULT '',
  `vat_on_fr` char(1) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  `tx_inv` char(1) NOT NULL DEFAULT '',
  `yes_tin` char(1) NOT NULL DEFAULT '',
  PRIMARY KEY (`order_no`),
  KEY `DATE` (`date`),
  KEY `ORDER_NO` (`order_no`),
  KEY `BILL_NO` (`bill_no`),
  KEY `LEDCODE` (`ledcode`),
  KEY `BIL_STATUS` (`bil_status`),
  KEY `TAG_ID` (`tag_id`),
  KEY `SALE_TYPE` (`sale_type`),
  KEY `INV_TYPE` (`inv_type`),
  KEY `CS_CR` (`cs_cr`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `bsales` WRITE;
/*!40000 ALTER TABLE `bsales` DISABLE KEYS */;
/*!40000 ALTER TABLE `bsales` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_bsales BEFORE UPDATE ON bsales FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_bsales AFTER UPDATE ON bsales FOR EACH ROW
IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
AND NOT NEW.bil_status <=> OLD.bil_status THEN
UPDATE bsales1 SET not_ef_stk = IF(NEW.bil_status = 'X', 'Y', 'N') WHERE order_no = NEW.order_no;
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_bsales BEFORE DELETE ON bsales FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('bsales', 'ORDER_NO', OLD.ORDER_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_bsales AFTER DELETE ON bsales FOR EACH ROW
DELETE FROM bsales1 WHERE order_no = OLD.order_no 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `bsales1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `bsales1` (
  `s_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `order_no` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `batch` varchar(30) NOT NULL DEFAULT '',
  `exp_dt` varchar(10) NOT NULL DEFAULT '',
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `free` varchar(20) NOT NULL DEFAULT '',
  `deal` varchar(20) NOT NULL DEFAULT '',
  `boxsize` int(11) NOT NULL DEFAULT 0,
  `casesize` varchar(20) NOT NULL DEFAULT '',
  `sale_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `ad_chr_per_u` varchar(20) NOT NULL DEFAULT '',
  `case_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `casesize3` varchar(20) NOT NULL DEFAULT '',
  `cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `cst_amt` varchar(20) NOT NULL DEFAULT '',
  `disc_amt` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `disc_per_amt` varchar(30) NOT NULL DEFAULT '',
  `discount` decimal(9,3) NOT NULL DEFAULT 0.000,
  `exc_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `freedeal` varchar(20) NOT NULL DEFAULT '',
  `godown_no` int(11) NOT NULL DEFAULT 0,
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `ic` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `incl_tax` char(1) NOT NULL DEFAULT '',
  `mark_chr` char(1) NOT NULL DEFAULT '',
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `net_rate` decimal(15,3) NOT NULL DEFAULT 0.000,
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `oth_chr_am` varchar(20) NOT NULL DEFAULT '',
  `oth_chr_pr` varchar(20) NOT NULL DEFAULT '',
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `porder` int(11) NOT NULL DEFAULT 0,
  `pr_vat_on` char(1) NOT NULL DEFAULT '',
  `prd_amt` varchar(30) NOT NULL DEFAULT '',
  `qnt_unit` char(1) NOT NULL DEFAULT '',
  `rate_of` char(1) NOT NULL DEFAULT '',
  `scm_amt` varchar(20) NOT NULL DEFAULT '',
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `tot_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `vat_amt` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `vat_eff` varchar(20) NOT NULL DEFAULT '',
  `vat_on` char(1) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`s_rec_no`),
  KEY `ORDER_NO` (`order_no`),
  KEY `S_REC_NO` (`s_rec_no`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `bsales1` WRITE;
/*!40000 ALTER TABLE `bsales1` DISABLE KEYS */;
/*!40000 ALTER TABLE `bsales1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_bsales1 BEFORE UPDATE ON bsales1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_bsales1 BEFORE DELETE ON bsales1 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('bsales1', 'S_REC_NO', OLD.S_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `c_order`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `c_order` (
  `order_no` int(11) NOT NULL AUTO_INCREMENT,
  `date` char(8) NOT NULL DEFAULT '',
  `bill_no` varchar(30) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `sale_type` char(1) NOT NULL DEFAULT '',
  `total` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cash` decimal(14,2) NOT NULL DEFAULT 0.00,
  `paid_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `bil_status` char(1) NOT NULL DEFAULT '',
  `app_no` int(11) NOT NULL DEFAULT 0,
  `bank` int(11) NOT NULL DEFAULT 0,
  `bill_suffix` varchar(20) NOT NULL DEFAULT '',
  `bprinted` int(11) NOT NULL DEFAULT 0,
  `br_code` int(11) NOT NULL DEFAULT 0,
  `calcode` char(1) NOT NULL DEFAULT '',
  `case_eff` char(1) NOT NULL DEFAULT '',
  `case_qnt` char(1) NOT NULL DEFAULT '',
  `cash1` decimal(14,2) NOT NULL DEFAULT 0.00,
  `challan_no` varchar(30) NOT NULL DEFAULT '',
  `cs_cr` char(1) NOT NULL DEFAULT '',
  `due_on` char(8) NOT NULL DEFAULT '',
  `hypo_code` int(11) NOT NULL DEFAULT 0,
  `idstate` int(11) NOT NULL DEFAULT 0,
  `inv_type` char(1) NOT NULL DEFAULT '',
  `is_gst` char(1) NOT NULL DEFAULT '',
  `jorder_no` int(11) NOT NULL DEFAULT 0,
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `oth_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `out_state` char(1) NOT NULL DEFAULT '',
  `printed` int(11) NOT NULL DEFAULT 0,
  `reg_unreg` char(1) NOT NULL DEFAULT '',
  `rounded` char(1) NOT NULL DEFAULT '',
  `s_no` int(11) NOT NULL DEFAULT 0,
  `sep_scm` int(11) NOT NULL DEFAULT 0,
  `ser_code` int(11) NOT NULL DEFAULT 0,
  `system_id` varchar(50) NOT NULL DEFAULT '',
  `tcs_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tcs_per` decimal(9,3) NOT NULL DEFAULT 0.000,
  `time` varchar(20) NOT NULL DEFAULT '',
  `user_id` int(11) NOT NULL DEFAULT 0,
  `vat_on` char(1) NOT NULL DEFAULT '',
  `vat_on_fr` char(1) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`order_no`),
  KEY `DATE` (`date`),
  KEY `ORDER_NO` (`order_no`),
  KEY `BILL_NO` (`bill_no`),
  KEY `LEDCODE` (`ledcode`),
  KEY `BIL_STATUS` (`bil_status`),
  KEY `APP_NO` (`app_no`),
  KEY `SALE_TYPE` (`sale_type`),
  KEY `INV_TYPE` (`inv_type`),
  KEY `TAG_ID` (`tag_id`),
  KEY `CS_CR` (`cs_cr`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `c_order` WRITE;
/*!40000 ALTER TABLE `c_order` DISABLE KEYS */;
/*!40000 ALTER TABLE `c_order` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_c_order BEFORE UPDATE ON c_order FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_c_order AFTER UPDATE ON c_order FOR EACH ROW
IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
IF NOT NEW.bil_status <=> OLD.bil_status THEN
UPDATE bsales SET bil_status = NEW.bil_status WHERE order_no = NEW.order_no;
UPDATE c_order1 SET not_ef_stk = IF(NEW.bil_status = 'X', 'Y', 'N') WHERE order_no = NEW.order_no;
END IF;
CALL post_sale(-1, OLD.bil_status, OLD.ledcode, OLD.total, OLD.cash);
CALL post_sale(1, NEW.bil_status, NEW.ledcode, NEW.total, NEW.cash);
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_c_order BEFORE DELETE ON c_order FOR EACH ROW
BEGIN
CALL post_sale(-1, OLD.bil_status, OLD.ledcode, OLD.total, OLD.cash);
DELETE FROM narration WHERE s_no = OLD.order_no AND ent_type IN ('SP', 'SL');
DELETE FROM ship_adr WHERE sorc_rec = OLD.order_no AND sorc_type = 'S';
DELETE FROM oth_info WHERE src_rec_no = OLD.order_no
AND (src_type = 'S' AND ent_type NOT IN ('SLSC', 'SLSR', 'SLOT', 'VEHI')
OR ent_type IN ('SLTR', 'SLRF', 'SLDR', 'SLMR', 'SLD1', 'SLD2', 'RSDT'));
UPDATE oth_info SET eff_vat = 'N' WHERE trgt_ord = OLD.order_no AND ent_type = 'CUPN';
DELETE FROM oth_info WHERE src_rec_no = OLD.order_no AND ent_type = 'CUPN';
DELETE FROM bsales WHERE order_no = OLD.order_no;
DELETE FROM c_order1 WHERE order_no = OLD.order_no;
DELETE FROM c_order2 WHERE order_no = OLD.order_no;
DELETE FROM return1 WHERE order_no = OLD.order_no AND salepur = 'J';
DELETE FROM sl_cert WHERE order_no = OLD.order_no;
DELETE FROM rtl_sale WHERE order_no = OLD.order_no;
DELETE FROM pymt_mode WHERE order_no = OLD.order_no;
UPDATE jcard SET order_no = 0 WHERE order_no = OLD.order_no;
INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('c_order', 'ORDER_NO', OLD.order_no);
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `c_order1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `c_order1` (
  `s_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `order_no` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `batch` varchar(30) NOT NULL DEFAULT '',
  `exp_dt` varchar(10) NOT NULL DEFAULT '',
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `free` varchar(20) NOT NULL DEFAULT '',
  `deal` varchar(20) NOT NULL DEFAULT '',
  `boxsize` int(11) NOT NULL DEFAULT 0,
  `casesize` varchar(20) NOT NULL DEFAULT '',
  `sale_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `ad_chr_per_u` varchar(20) NOT NULL DEFAULT '',
  `case_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `casesize3` varchar(20) NOT NULL DEFAULT '',
  `cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `cst_amt` varchar(20) NOT NULL DEFAULT '',
  `disc_amt` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `disc_per_amt` varchar(30) NOT NULL DEFAULT '',
  `discount` decimal(9,3) NOT NULL DEFAULT 0.000,
  `exc_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `freedeal` varchar(20) NOT NULL DEFAULT '',
  `godown_no` int(11) NOT NULL DEFAULT 0,
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `ic` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `incl_tax` char(1) NOT NULL DEFAULT '',
  `mark_chr` char(1) NOT NULL DEFAULT '',
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `net_rate` decimal(15,3) NOT NULL DEFAULT 0.000,
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `oth_chr_am` varchar(20) NOT NULL DEFAULT '',
  `oth_chr_pr` varchar(20) NOT NULL DEFAULT '',
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `porder` int(11) NOT NULL DEFAULT 0,
  `pr_vat_on` char(1) NOT NULL DEFAULT '',
  `prd_amt` varchar(30) NOT NULL DEFAULT '',
  `qnt_unit` char(1) NOT NULL DEFAULT '',
  `rate_of` char(1) NOT NULL DEFAULT '',
  `scm_amt` varchar(20) NOT NULL DEFAULT '',
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `tot_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `vat_amt` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `vat_eff` varchar(20) NOT NULL DEFAULT '',
  `vat_on` char(1) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`s_rec_no`),
  KEY `ORDER_NO` (`order_no`),
  KEY `S_REC_NO` (`s_rec_no`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `TAG_ID` (`tag_id`),
  KEY `GODOWN_NO` (`godown_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `c_order1` WRITE;
/*!40000 ALTER TABLE `c_order1` DISABLE KEYS */;
/*!40000 ALTER TABLE `c_order1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_c_order1 BEFORE UPDATE ON c_order1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_c_order1 AFTER UPDATE ON c_order1 FOR EACH ROW
IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
AND NEW.not_ef_stk = 'Y' AND NOT OLD.not_ef_stk <=> 'Y' THEN
DELETE FROM c_order3 WHERE s_rec_no = NEW.s_rec_no AND rec_type = 'S';
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_c_order1 BEFORE DELETE ON c_order1 FOR EACH ROW
BEGIN
DELETE FROM c_order4 WHERE s_rec_no = OLD.s_rec_no;
DELETE FROM c_order3 WHERE s_rec_no = OLD.s_rec_no AND rec_type = 'S';
DELETE FROM bsales1 WHERE s_rec_no = OLD.s_rec_no;
DELETE FROM purch2 WHERE p_rec_no = OLD.s_rec_no AND ent_type = 'S' AND serial_no NOT LIKE '*$%';
DELETE FROM purch2 WHERE p_rec_no = OLD.s_rec_no AND ent_type = '4' AND serial_no NOT LIKE '*$%';
CALL release_serials('S', OLD.s_rec_no);
CALL release_serials('4', OLD.s_rec_no);
UPDATE oth_info link JOIN purch2 bought ON bought.pp_rec_no = link.data_code SET bought.stock = 'Y'
WHERE link.src_rec_no = OLD.s_rec_no AND link.ent_type = 'SLSR';
DELETE FROM vat_eff WHERE sorc_rec = OLD.s_rec_no AND data_type = 'S';
DELETE FROM oth_info WHERE src_rec_no = OLD.s_rec_no
AND (ent_type IN ('SLSR', 'SLOT', 'VEHI') OR ent_type = 'SLSC' AND src_type NOT IN ('R', 'O'));
DELETE FROM narration WHERE s_no = OLD.s_rec_no AND ent_type IN ('RS', 'SV');
DELETE FROM oth_info WHERE data_code = OLD.s_rec_no AND ent_type = 'VAN';
DELETE split FROM order2 filled JOIN order2 split ON split.required = CONCAT('O', filled.o_rec_no)
WHERE filled.s_rec_no = OLD.s_rec_no;
DELETE FROM order2 WHERE s_rec_no = OLD.s_rec_no AND required <> '';
UPDATE order2 SET s_rec_no = 0 WHERE s_rec_no = OLD.s_rec_no;
DELETE FROM purch_jewel WHERE p_rec_no = OLD.s_rec_no AND rec_type = 'S';
DELETE FROM than_detail WHERE s_rec_no = OLD.s_rec_no;
DELETE FROM conv_stk WHERE s_rec_no = OLD.s_rec_no AND s_rec_no <> 0 AND etype <> 'R';
INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('c_order1', 'S_REC_NO', OLD.s_rec_no);
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `c_order2`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `c_order2` (
  `order_no` int(11) NOT NULL AUTO_INCREMENT,
  `book_no` varchar(5) NOT NULL DEFAULT '',
  `ewaybill_date` varchar(30) NOT NULL DEFAULT '',
  `ewaybillno` varchar(30) NOT NULL DEFAULT '',
  `no_of_case` varchar(20) NOT NULL DEFAULT '',
  `order_dt` char(8) NOT NULL DEFAULT '',
  `orderno` varchar(50) NOT NULL DEFAULT '',
  `oth_doc` varchar(50) NOT NULL DEFAULT '',
  `prv_mrk` varchar(30) NOT NULL DEFAULT '',
  `pymt_dt` char(8) NOT NULL DEFAULT '',
  `rrcpt_no` varchar(20) NOT NULL DEFAULT '',
  `rstation` varchar(30) NOT NULL DEFAULT '',
  `sl_no` varchar(5) NOT NULL DEFAULT '',
  `tr_date` char(8) NOT NULL DEFAULT '',
  `tr_no` varchar(30) NOT NULL DEFAULT '',
  `veh_no` varchar(30) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`order_no`),
  KEY `ORDER_NO` (`order_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `c_order2` WRITE;
/*!40000 ALTER TABLE `c_order2` DISABLE KEYS */;
/*!40000 ALTER TABLE `c_order2` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_c_order2 BEFORE UPDATE ON c_order2 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_c_order2 BEFORE DELETE ON c_order2 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('c_order2', 'ORDER_NO', OLD.ORDER_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `c_order3`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `c_order3` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `rec_type` char(1) NOT NULL DEFAULT '',
  `s_rec_no` int(11) NOT NULL DEFAULT 0,
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `S_REC_NO` (`s_rec_no`),
  KEY `P_REC_NO` (`p_rec_no`),
  KEY `REC_TYPE` (`rec_type`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `c_order3` WRITE;
/*!40000 ALTER TABLE `c_order3` DISABLE KEYS */;
/*!40000 ALTER TABLE `c_order3` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER add_c_order3 AFTER INSERT ON c_order3 FOR EACH ROW
CALL post_draw('-', NEW.rec_type, NEW.s_rec_no, NEW.p_rec_no, NEW.quantity) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_c_order3 BEFORE UPDATE ON c_order3 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER upd_c_order3 AFTER UPDATE ON c_order3 FOR EACH ROW
IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
IF OLD.p_rec_no = 0 OR EXISTS (SELECT 1 FROM purch1 WHERE p_rec_no = OLD.p_rec_no) THEN
CALL post_draw('+', OLD.rec_type, OLD.s_rec_no, OLD.p_rec_no, OLD.quantity);
END IF;
CALL post_draw('-', NEW.rec_type, NEW.s_rec_no, NEW.p_rec_no, NEW.quantity);
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_c_order3 BEFORE DELETE ON c_order3 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('c_order3', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_c_order3 AFTER DELETE ON c_order3 FOR EACH ROW
CALL post_draw('+', OLD.rec_type, OLD.s_rec_no, OLD.p_rec_no, OLD.quantity) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `c_order4`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `c_order4` (
  `idc_order4` int(11) NOT NULL AUTO_INCREMENT,
  `idprod_pack` int(11) NOT NULL DEFAULT 0,
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `s_rec_no` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idc_order4`),
  KEY `S_REC_NO` (`s_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `c_order4` WRITE;
/*!40000 ALTER TABLE `c_order4` DISABLE KEYS */;
/*!40000 ALTER TABLE `c_order4` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_c_order4 BEFORE UPDATE ON c_order4 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_c_order4 AFTER UPDATE ON c_order4 FOR EACH ROW
IF NOT NEW.quantity <=> OLD.quantity THEN
CALL post_sold_pack(OLD.s_rec_no, OLD.idprod_pack, OLD.quantity);
CALL post_sold_pack(NEW.s_rec_no, NEW.idprod_pack, -NEW.quantity);
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_c_order4 BEFORE DELETE ON c_order4 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('c_order4', 'idc_order4', OLD.idc_order4) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_c_order4 AFTER DELETE ON c_order4 FOR EACH ROW
CALL post_sold_pack(OLD.s_rec_no, OLD.idprod_pack, OLD.quantity) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `carrier`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `carrier` (
  `carrier_cd` int(11) NOT NULL AUTO_INCREMENT,
  `carrier_nm` varchar(100) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`carrier_cd`),
  KEY `CARRIER_CD` (`carrier_cd`),
  KEY `CARRIER_NM` (`carrier_nm`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `carrier` WRITE;
/*!40000 ALTER TABLE `carrier` DISABLE KEYS */;
/*!40000 ALTER TABLE `carrier` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_carrier BEFORE UPDATE ON carrier FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_carrier BEFORE DELETE ON carrier FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('carrier', 'CARRIER_CD', OLD.CARRIER_CD) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `chq_bank`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `chq_bank` (
  `f_id` int(11) NOT NULL AUTO_INCREMENT,
  `bank_code` int(11) NOT NULL DEFAULT 0,
  `f_name` varchar(50) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`f_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `chq_bank` WRITE;
/*!40000 ALTER TABLE `chq_bank` DISABLE KEYS */;
/*!40000 ALTER TABLE `chq_bank` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_chq_bank BEFORE UPDATE ON chq_bank FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_chq_bank BEFORE DELETE ON chq_bank FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('chq_bank', 'f_id', OLD.f_id) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `chqformat`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `chqformat` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `f_left` decimal(14,2) NOT NULL DEFAULT 0.00,
  `f_name` varchar(50) NOT NULL DEFAULT '',
  `f_style` int(11) NOT NULL DEFAULT 0,
  `f_top` decimal(14,2) NOT NULL DEFAULT 0.00,
  `f_width` decimal(14,2) NOT NULL DEFAULT 0.00,
  `fld_desc` varchar(100) NOT NULL DEFAULT '',
  `fld_name` varchar(20) NOT NULL DEFAULT '',
  `font_name` varchar(100) NOT NULL DEFAULT '',
  `prefix` varchar(30) NOT NULL DEFAULT '',
  `suffix` varchar(30) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `chqformat` WRITE;
/*!40000 ALTER TABLE `chqformat` DISABLE KEYS */;
/*!40000 ALTER TABLE `chqformat` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_chqformat BEFORE UPDATE ON chqformat FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_chqformat BEFORE DELETE ON chqformat FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('chqformat', 'id', OLD.id) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `city`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `city` (
  `city_code` int(11) NOT NULL AUTO_INCREMENT,
  `city_name` varchar(20) NOT NULL DEFAULT '',
  `city_type` varchar(20) NOT NULL DEFAULT '',
  `copied` char(1) NOT NULL DEFAULT '',
  `grade` varchar(5) NOT NULL DEFAULT '',
  `idstate` int(11) NOT NULL DEFAULT 0,
  `l_y_code` int(11) NOT NULL DEFAULT 0,
  `no_of_ser` int(11) NOT NULL DEFAULT 0,
  `out_state` char(1) NOT NULL DEFAULT '',
  `under` int(11) NOT NULL DEFAULT 0,
  `under_str` varchar(150) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`city_code`),
  KEY `CITY_CODE` (`city_code`),
  KEY `UNDER` (`under`),
  KEY `CITY_TYPE` (`city_type`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `city` WRITE;
/*!40000 ALTER TABLE `city` DISABLE KEYS */;
/*!40000 ALTER TABLE `city` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_city BEFORE UPDATE ON city FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_city BEFORE DELETE ON city FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('city', 'CITY_CODE', OLD.CITY_CODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `claim1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `claim1` (
  `claim_no` int(11) NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`claim_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `claim1` WRITE;
/*!40000 ALTER TABLE `claim1` DISABLE KEYS */;
/*!40000 ALTER TABLE `claim1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_claim1 BEFORE DELETE ON claim1 FOR EACH ROW
DELETE FROM claim2 WHERE claim_no = OLD.claim_no 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `claim2`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `claim2` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `claim_no` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`),
  KEY `CLAIM_NO` (`claim_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `claim2` WRITE;
/*!40000 ALTER TABLE `claim2` DISABLE KEYS */;
/*!40000 ALTER TABLE `claim2` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `compinfo`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `compinfo` (
  `ccode` int(11) NOT NULL AUTO_INCREMENT,
  `cname` varchar(100) NOT NULL DEFAULT '',
  `finyr` char(8) NOT NULL DEFAULT '',
  `finyr1` char(8) NOT NULL DEFAULT '',
  `backcode` int(11) NOT NULL DEFAULT 0,
  `nextcode` int(11) NOT NULL DEFAULT 0,
  `albk_dt_sl` char(1) NOT NULL DEFAULT '',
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
  `calc_left` int(11) NOT NULL DEFAULT 0,
  `calc_top` int(11) NOT NULL DEFAULT 0,
  `cash_m_no` int(11) NOT NULL DEFAULT 0,
  `cb_only_cs` char(1) NOT NULL DEFAULT '',
  `ccity` varchar(25) NOT NULL DEFAULT '',
  `chal_no` int(11) NOT NULL DEFAULT 0,
  `crdt_m_no` int(11) NOT NULL DEFAULT 0,
  `crn_no` int(11) NOT NULL DEFAULT 0,
  `cum_stk` char(1) NOT NULL DEFAULT '',
  `currdate` char(8) NOT NULL DEFAULT '',
  `current` char(1) NOT NULL DEFAULT '',
  `date_bkup` char(1) NOT NULL DEFAULT '',
  `defa_pur_t` char(1) NOT NULL DEFAULT '',
  `dl_upto` varchar(10) NOT NULL DEFAULT '',
  `dlno` varchar(100) NOT NULL DEFAULT '',
  `gen_inv_no` int(11) NOT NULL DEFAULT 0,
  `gstn` varchar(20) NOT NULL DEFAULT '',
  `idstate` int(11) NOT NULL DEFAULT 0,
  `inv_nm_o` int(11) NOT NULL DEFAULT 0,
  `is_dmp` char(1) NOT NULL DEFAULT '',
  `issslmail` char(1) NOT NULL DEFAULT '',
  `it_2gr_nm` varchar(30) NOT NULL DEFAULT '',
  `item_filt` char(1) NOT NULL DEFAULT '',
  `lastdate` char(8) NOT NULL DEFAULT '',
  `led_w_item` char(1) NOT NULL DEFAULT '',
  `line_feed` int(11) NOT NULL DEFAULT 0,
  `lock_date` char(8) NOT NULL DEFAULT '',
  `mailon` varchar(100) NOT NULL DEFAULT '',
  `mailport` int(11) NOT NULL DEFAULT 0,
  `mailserver` varchar(100) NOT NULL DEFAULT '',
  `mr_name` varchar(30) NOT NULL DEFAULT '',
  `mrp_inv_no` int(11) NOT NULL DEFAULT 0,
  `no_of_tran` int(11) NOT NULL DEFAULT 0,
  `out_msg` varchar(255) NOT NULL DEFAULT '',
  `out_prd1` int(11) NOT NULL DEFAULT 0,
  `out_prd2` int(11) NOT NULL DEFAULT 0,
  `out_prd3` int(11) NOT NULL DEFAULT 0,
  `out_prd4` int(11) NOT NULL DEFAULT 0,
  `pack_len` int(11) NOT NULL DEFAULT 0,
  `pack_master` char(1) NOT NULL DEFAULT '',
  `page_len` int(11) NOT NULL DEFAULT 0,
  `page_wid` int(11) NOT NULL DEFAULT 0,
  `paper_back` int(11) NOT NULL DEFAULT 0,
  `pc_decimal` int(11) NOT NULL DEFAULT 0,
  `place` varchar(15) NOT NULL DEFAULT '',
  `pr_no` int(11) NOT NULL DEFAULT 0,
  `print_zero` char(1) NOT NULL DEFAULT '',
  `prn_cname` varchar(35) NOT NULL DEFAULT '',
  `prod_len` int(11) NOT NULL DEFAULT 0,
  `quit_prop` char(1) NOT NULL DEFAULT '',
  `regen_stk` char(1) NOT NULL DEFAULT '',
  `rev_ch_cd` varchar(20) NOT NULL DEFAULT '',
  `rpl_no` int(11) NOT NULL DEFAULT 0,
  `s_brk_no` int(11) NOT NULL DEFAULT 0,
  `sale_restr` char(1) NOT NULL DEFAULT '',
  `sko_code` varchar(5) NOT NULL DEFAULT '',
  `sl_rt_cont` char(1) NOT NULL DEFAULT '',
  `slcity` varchar(5) NOT NULL DEFAULT '',
  `sldlno` varchar(5) NOT NULL DEFAULT '',
  `slfulladd` varchar(5) NOT NULL DEFAULT '',
  `slmobile` varchar(5) NOT NULL DEFAULT '',
  `slpartyadd` varchar(5) NOT NULL DEFAULT '',
  `slpartycd` varchar(5) NOT NULL DEFAULT '',
  `slpartynm` varchar(5) NOT NULL DEFAULT '',
  `sltinvat` varchar(5) NOT NULL DEFAULT '',
  `slvalue` varchar(5) NOT NULL DEFAULT '',
  `sr_no` int(11) NOT NULL DEFAULT 0,
  `stk_deci` int(11) NOT NULL DEFAULT 0,
  `stk_sale` int(11) NOT NULL DEFAULT 0,
  `stock_filt` char(1) NOT NULL DEFAULT '',
  `system_dt` char(1) NOT NULL DEFAULT '',
  `tag_with` int(11) NOT NULL DEFAULT 0,
  `tax_inv_no` int(11) NOT NULL DEFAULT 0,
  `tf_inv_no` int(11) NOT NULL DEFAULT 0,
  `tin_cst` varchar(50) NOT NULL DEFAULT '',
  `tin_vat` varchar(20) NOT NULL DEFAULT '',
  `top_margin` int(11) NOT NULL DEFAULT 0,
  `topline` varchar(100) NOT NULL DEFAULT '',
  `trnf_code` int(11) NOT NULL DEFAULT 0,
  `username` varchar(100) NOT NULL DEFAULT '',
  `userpass` varchar(255) NOT NULL DEFAULT '',
  `v_currdate` char(8) NOT NULL DEFAULT '',
  `v_lastdate` char(8) NOT NULL DEFAULT '',
  `vno` int(11) NOT NULL DEFAULT 0,
  `wallpaper` varchar(255) NOT NULL DEFAULT '',
  `yc_brk_no` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`ccode`)
) ENGINE=InnoDB AUTO_INCREMENT=3 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `compinfo` WRITE;
/*!40000 ALTER TABLE `compinfo` DISABLE KEYS */;
INSERT INTO `compinfo` VALUES
(2,'NIRMAL MEDICAL AGENCIES','20250401','20260331',0,0,'N','',0,0,'','','','',0,'','','',0,0,0,'Y','',0,0,0,'N','20250401','Y','','B','','',0,'',0,0,'N','','','N','20250401','N',0,'','',0,'','',0,0,'',30,60,90,120,10,'N',72,80,0,0,'',0,'','NIRMAL MEDICAL AGENCIES',25,'Y','','',0,0,'','','','T215','T415','','','','','T130','T315','',0,0,90,'N','Y',0,0,0,'','',0,'',0,'','','','',0,'',0,NULL);
/*!40000 ALTER TABLE `compinfo` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_compinfo BEFORE UPDATE ON compinfo FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_compinfo BEFORE DELETE ON compinfo FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('compinfo', 'CCODE', OLD.CCODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `composition`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `composition` (
  `idcomposition` int(11) NOT NULL AUTO_INCREMENT,
  `drug_code` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `strength` varchar(50) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idcomposition`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `composition` WRITE;
/*!40000 ALTER TABLE `composition` DISABLE KEYS */;
/*!40000 ALTER TABLE `composition` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_composition BEFORE UPDATE ON composition FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_composition BEFORE DELETE ON composition FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('composition', 'idcomposition', OLD.idcomposition) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `consumer`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `consumer` (
  `ledcode` int(11) NOT NULL AUTO_INCREMENT,
  `address1` varchar(100) NOT NULL DEFAULT '',
  `address2` varchar(100) NOT NULL DEFAULT '',
  `mobile1` varchar(20) NOT NULL DEFAULT '',
  `name` varchar(100) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`ledcode`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `consumer` WRITE;
/*!40000 ALTER TABLE `consumer` DISABLE KEYS */;
/*!40000 ALTER TABLE `consumer` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_consumer BEFORE UPDATE ON consumer FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_consumer BEFORE DELETE ON consumer FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('consumer', 'ledcode', OLD.ledcode) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `contacts`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `contacts` (
  `idcontacts` int(11) NOT NULL AUTO_INCREMENT,
  `email` varchar(100) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idcontacts`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `contacts` WRITE;
/*!40000 ALTER TABLE `contacts` DISABLE KEYS */;
/*!40000 ALTER TABLE `contacts` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_contacts BEFORE UPDATE ON contacts FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_contacts BEFORE DELETE ON contacts FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('contacts', 'idcontacts', OLD.idcontacts) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `conv_stk`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `conv_stk` (
  `c_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `br_code` int(11) NOT NULL DEFAULT 0,
  `conv_id` int(11) NOT NULL DEFAULT 0,
  `date` char(8) NOT NULL DEFAULT '',
  `doc_no` varchar(30) NOT NULL DEFAULT '',
  `etype` char(1) NOT NULL DEFAULT '',
  `item_code` int(11) NOT NULL DEFAULT 0,
  `nature` char(1) NOT NULL DEFAULT '',
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `s_rec_no` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`c_rec_no`),
  KEY `P_REC_NO` (`p_rec_no`),
  KEY `NATURE` (`nature`),
  KEY `S_REC_NO` (`s_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `conv_stk` WRITE;
/*!40000 ALTER TABLE `conv_stk` DISABLE KEYS */;
/*!40000 ALTER TABLE `conv_stk` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_conv_stk BEFORE UPDATE ON conv_stk FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_conv_stk BEFORE DELETE ON conv_stk FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('conv_stk', 'C_REC_NO', OLD.C_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_conv_stk AFTER DELETE ON conv_stk FOR EACH ROW
IF OLD.nature = 'I' THEN
DELETE FROM purch1 WHERE p_rec_no = OLD.p_rec_no;
DELETE FROM bpurch1 WHERE p_rec_no = OLD.p_rec_no;
ELSE
DELETE FROM c_order3 WHERE s_rec_no = OLD.c_rec_no AND rec_type = 'J';
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `definedformat`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `definedformat` (
  `fld_id` int(11) NOT NULL AUTO_INCREMENT,
  `bcolor` int(11) DEFAULT NULL,
  `below_fld` varchar(50) NOT NULL DEFAULT '',
  `blank_line` int(11) NOT NULL DEFAULT 0,
  `bold` char(1) NOT NULL DEFAULT '',
  `calc_eff` char(1) NOT NULL DEFAULT '',
  `char_aft` char(1) NOT NULL DEFAULT '',
  `char_bef` char(1) NOT NULL DEFAULT '',
  `chk_fld` char(1) NOT NULL DEFAULT '',
  `descr` varchar(150) NOT NULL DEFAULT '',
  `dos_font` char(1) NOT NULL DEFAULT '',
  `fcolor` int(11) NOT NULL DEFAULT 0,
  `fld_name` varchar(15) NOT NULL DEFAULT '',
  `fld_type` char(1) NOT NULL DEFAULT '',
  `fld_type1` char(1) NOT NULL DEFAULT '',
  `font_name` varchar(50) NOT NULL DEFAULT '',
  `font_size` int(11) NOT NULL DEFAULT 0,
  `for_name` varchar(25) NOT NULL DEFAULT '',
  `format_fld` varchar(30) NOT NULL DEFAULT '',
  `gwid` int(11) NOT NULL DEFAULT 0,
  `last_spc` int(11) NOT NULL DEFAULT 0,
  `lead_spc` int(11) NOT NULL DEFAULT 0,
  `line_after` char(1) NOT NULL DEFAULT '',
  `line_bef` char(1) NOT NULL DEFAULT '',
  `n_pr_w_oth` char(1) NOT NULL DEFAULT '',
  `notprnself` char(1) NOT NULL DEFAULT '',
  `portion` char(1) NOT NULL DEFAULT '',
  `print_it` char(1) NOT NULL DEFAULT '',
  `print_zero` char(1) NOT NULL DEFAULT '',
  `prn_alws` char(1) NOT NULL DEFAULT '',
  `prn_order` int(11) NOT NULL DEFAULT 0,
  `prn_w_blnk` char(1) NOT NULL DEFAULT '',
  `prog_type` char(1) NOT NULL DEFAULT '',
  `pwfoth` char(1) NOT NULL DEFAULT '',
  `rec_type` char(1) NOT NULL DEFAULT '',
  `rotate` int(11) NOT NULL DEFAULT 0,
  `sideprint` char(1) NOT NULL DEFAULT '',
  `spc_to_use` int(11) NOT NULL DEFAULT 0,
  `sub_align` char(1) NOT NULL DEFAULT '',
  `sub_order` int(11) NOT NULL DEFAULT 0,
  `sub_tl_bld` char(1) NOT NULL DEFAULT '',
  `sub_total` char(1) NOT NULL DEFAULT '',
  `tbl_name` varchar(30) NOT NULL DEFAULT '',
  `text_2_prn` varchar(500) NOT NULL DEFAULT '',
  `text_align` char(1) NOT NULL DEFAULT '',
  `text_wid` varchar(15) NOT NULL DEFAULT '',
  `trail_spc` int(11) NOT NULL DEFAULT 0,
  `txt_al_cd` char(1) NOT NULL DEFAULT '',
  `underline` char(1) NOT NULL DEFAULT '',
  `xcord` varchar(4) NOT NULL DEFAULT '',
  `ycord` varchar(4) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`fld_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `definedformat` WRITE;
/*!40000 ALTER TABLE `definedformat` DISABLE KEYS */;
/*!40000 ALTER TABLE `definedformat` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `delete_log`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `delete_log` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `table_name` varchar(50) NOT NULL DEFAULT '',
  `p_key` varchar(50) NOT NULL DEFAULT '',
  `key_value` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `delete_log` WRITE;
/*!40000 ALTER TABLE `delete_log` DISABLE KEYS */;
/*!40000 ALTER TABLE `delete_log` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `draft`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `draft` (
  `d_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `dd_nature` char(1) NOT NULL DEFAULT '',
  `date` char(8) NOT NULL DEFAULT '',
  `paid_by` int(11) NOT NULL DEFAULT 0,
  `paid_to` int(11) NOT NULL DEFAULT 0,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `commission` decimal(14,2) NOT NULL DEFAULT 0.00,
  `dd_status` char(1) NOT NULL DEFAULT '',
  `adj_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `bank` varchar(35) NOT NULL DEFAULT '',
  `br_code` int(11) NOT NULL DEFAULT 0,
  `cash_bank` char(1) NOT NULL DEFAULT '',
  `cash_bank1` char(1) NOT NULL DEFAULT '',
  `cheque` varchar(12) NOT NULL DEFAULT '',
  `clear_date` char(8) NOT NULL DEFAULT '',
  `dd_date` char(8) NOT NULL DEFAULT '',
  `dd_no` varchar(23) NOT NULL DEFAULT '',
  `mr_book_id` int(11) NOT NULL DEFAULT 0,
  `mr_code` int(11) NOT NULL DEFAULT 0,
  `mr_no` varchar(50) NOT NULL DEFAULT '',
  `paid_thru` int(11) NOT NULL DEFAULT 0,
  `ser_code` int(11) NOT NULL DEFAULT 0,
  `sno` varchar(10) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`d_rec_no`),
  KEY `DATE` (`date`),
  KEY `PAID_BY` (`paid_by`),
  KEY `PAID_TO` (`paid_to`),
  KEY `DD_NATURE` (`dd_nature`),
  KEY `SER_CODE` (`ser_code`),
  KEY `DD_STATUS` (`dd_status`),
  KEY `D_REC_NO` (`d_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `draft` WRITE;
/*!40000 ALTER TABLE `draft` DISABLE KEYS */;
/*!40000 ALTER TABLE `draft` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_draft BEFORE UPDATE ON draft FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_draft AFTER UPDATE ON draft FOR EACH ROW
IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
CALL post_draft(-1, OLD.dd_status, OLD.dd_nature, OLD.paid_by, OLD.paid_to, OLD.amount,
OLD.commission);
CALL post_draft(1, NEW.dd_status, NEW.dd_nature, NEW.paid_by, NEW.paid_to, NEW.amount,
NEW.commission);
IF NEW.dd_status = 'X' THEN
DELETE FROM rct_det WHERE v_rec_no = NEW.d_rec_no AND vrec_type = 'D';
END IF;
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_draft BEFORE DELETE ON draft FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('draft', 'D_REC_NO', OLD.D_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_draft AFTER DELETE ON draft FOR EACH ROW
BEGIN
CALL post_draft(-1, OLD.dd_status, OLD.dd_nature, OLD.paid_by, OLD.paid_to, OLD.amount,
OLD.commission);
DELETE FROM narration WHERE s_no = OLD.d_rec_no AND ent_type = 'DR';
DELETE FROM rct_det WHERE v_rec_no = OLD.d_rec_no AND vrec_type = 'D';
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `dxi`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `dxi` (
  `d_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `bill_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `book_no` int(11) NOT NULL DEFAULT 0,
  `cn_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `datefrom` char(8) NOT NULL DEFAULT '',
  `dateto` char(8) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `msno` int(11) NOT NULL DEFAULT 0,
  `serial` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`d_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `dxi` WRITE;
/*!40000 ALTER TABLE `dxi` DISABLE KEYS */;
/*!40000 ALTER TABLE `dxi` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `einvoice`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `einvoice` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `ack_date` datetime DEFAULT NULL,
  `ack_no` varchar(30) NOT NULL DEFAULT '',
  `irn` varchar(100) NOT NULL DEFAULT '',
  `order_no` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `einvoice` WRITE;
/*!40000 ALTER TABLE `einvoice` DISABLE KEYS */;
/*!40000 ALTER TABLE `einvoice` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `fore_color`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `fore_color` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `cmd_button` int(11) NOT NULL DEFAULT 0,
  `cmd_sel_btn` int(11) NOT NULL DEFAULT 0,
  `cmdbutton` int(11) NOT NULL DEFAULT 0,
  `cnt_main_other` int(11) NOT NULL DEFAULT 0,
  `cnt_title_other` int(11) NOT NULL DEFAULT 0,
  `frm_achead_ent` int(11) NOT NULL DEFAULT 0,
  `frm_attention` int(11) NOT NULL DEFAULT 0,
  `frm_in_achead` int(11) NOT NULL DEFAULT 0,
  `frm_in_other` int(11) NOT NULL DEFAULT 0,
  `frm_in_pur_ent` int(11) NOT NULL DEFAULT 0,
  `frm_other` int(11) NOT NULL DEFAULT 0,
  `frm_pur_ent` int(11) NOT NULL DEFAULT 0,
  `frm_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `frm_vch_cont` int(11) NOT NULL DEFAULT 0,
  `frm_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `frm_vch_edt_lbl` int(11) NOT NULL DEFAULT 0,
  `frm_vch_ent_list` int(11) NOT NULL DEFAULT 0,
  `frm_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `frm_vch_purc` int(11) NOT NULL DEFAULT 0,
  `frm_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `frm_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `frm_vch_sale` int(11) NOT NULL DEFAULT 0,
  `grd_grdline_invdet_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_grdline_invlist_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_grdline_main_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_invdet_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_invlist_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_main_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_other` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_prd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_invdet_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_invdet_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_invlist_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_invlist_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_line_main_sale` int(11) NOT NULL DEFAULT 0,
  `grd_line_other` int(11) NOT NULL DEFAULT 0,
  `grd_line_prod_sale` int(11) NOT NULL DEFAULT 0,
  `grd_line_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_line_stk_sale` int(11) NOT NULL DEFAULT 0,
  `grd_main_cbr_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_hdr_sale` int(11) NOT NULL DEFAULT 0,
  `grd_main_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_sale` int(11) NOT NULL DEFAULT 0,
  `grd_main_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_sel_sale` int(11) NOT NULL DEFAULT 0,
  `grd_main_spl_pur_ent` int(11) NOT NULL DEFAULT 0,
  `grd_main_spl_sale` int(11) NOT NULL DEFAULT 0,
  `grd_other` int(11) NOT NULL DEFAULT 0,
  `grd_prd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_prod_hdr_sale` int(11) NOT NULL DEFAULT 0,
  `grd_prod_sale` int(11) NOT NULL DEFAULT 0,
  `grd_prod_sel_sale` int(11) NOT NULL DEFAULT 0,
  `grd_prod_spl_sale` int(11) NOT NULL DEFAULT 0,
  `grd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_other` int(11) NOT NULL DEFAULT 0,
  `grd_sel_prd_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_sale_edt` int(11) NOT NULL DEFAULT 0,
  `grd_stk_hdr_sale` int(11) NOT NULL DEFAULT 0,
  `grd_stk_sale` int(11) NOT NULL DEFAULT 0,
  `grd_stk_sel_sale` int(11) NOT NULL DEFAULT 0,
  `grd_vch_ent_list` int(11) NOT NULL DEFAULT 0,
  `grd_vch_ent_list_sel` int(11) NOT NULL DEFAULT 0,
  `hotkey` int(11) NOT NULL DEFAULT 0,
  `hotkey_desc` int(11) NOT NULL DEFAULT 0,
  `hotkey_desc_selected` int(11) NOT NULL DEFAULT 0,
  `hotkey_font_size` int(11) NOT NULL DEFAULT 0,
  `hotkey_selected` int(11) NOT NULL DEFAULT 0,
  `input_achead_edt` int(11) NOT NULL DEFAULT 0,
  `input_achead_ent` int(11) NOT NULL DEFAULT 0,
  `input_cbrk_ent` int(11) NOT NULL DEFAULT 0,
  `input_other` int(11) NOT NULL DEFAULT 0,
  `input_pur_ent` int(11) NOT NULL DEFAULT 0,
  `input_sale` int(11) NOT NULL DEFAULT 0,
  `input_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `input_vch_cont` int(11) NOT NULL DEFAULT 0,
  `input_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `input_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `input_vch_purc` int(11) NOT NULL DEFAULT 0,
  `input_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `input_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `input_vch_sale` int(11) NOT NULL DEFAULT 0,
  `label_achead_edt` int(11) NOT NULL DEFAULT 0,
  `label_achead_ent` int(11) NOT NULL DEFAULT 0,
  `label_attention` int(11) NOT NULL DEFAULT 0,
  `label_nor_attention` int(11) NOT NULL DEFAULT 0,
  `label_other` int(11) NOT NULL DEFAULT 0,
  `label_pur_ent` int(11) NOT NULL DEFAULT 0,
  `label_sale` int(11) NOT NULL DEFAULT 0,
  `label_sale_spl` int(11) NOT NULL DEFAULT 0,
  `label_sel_other` int(11) NOT NULL DEFAULT 0,
  `label_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `label_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `label_vch_cont` int(11) NOT NULL DEFAULT 0,
  `label_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `label_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `label_vch_purc` int(11) NOT NULL DEFAULT 0,
  `label_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `label_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `label_vch_sale` int(11) NOT NULL DEFAULT 0,
  `lbl_title_sale_edt` int(11) NOT NULL DEFAULT 0,
  `lbl_title_sale_ent` int(11) NOT NULL DEFAULT 0,
  `line_other` int(11) NOT NULL DEFAULT 0,
  `line_pur_ent` int(11) NOT NULL DEFAULT 0,
  `line_sale_ent` int(11) NOT NULL DEFAULT 0,
  `line_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `line_vch_cont` int(11) NOT NULL DEFAULT 0,
  `line_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `line_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `line_vch_purc` int(11) NOT NULL DEFAULT 0,
  `line_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `line_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `line_vch_sale` int(11) NOT NULL DEFAULT 0,
  `lst_achead_edt` int(11) NOT NULL DEFAULT 0,
  `lst_achead_ent` int(11) NOT NULL DEFAULT 0,
  `lst_other` int(11) NOT NULL DEFAULT 0,
  `lst_pur_ent` int(11) NOT NULL DEFAULT 0,
  `lst_sale` int(11) NOT NULL DEFAULT 0,
  `lst_sel_achead_edt` int(11) NOT NULL DEFAULT 0,
  `lst_sel_achead_ent` int(11) NOT NULL DEFAULT 0,
  `lst_sel_other` int(11) NOT NULL DEFAULT 0,
  `lst_sel_pur_ent` int(11) NOT NULL DEFAULT 0,
  `lst_sel_sale` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_cont` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_purc` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `lst_sel_vch_sale` int(11) NOT NULL DEFAULT 0,
  `lst_vch_cnote` int(11) NOT NULL DEFAULT 0,
  `lst_vch_cont` int(11) NOT NULL DEFAULT 0,
  `lst_vch_dnote` int(11) NOT NULL DEFAULT 0,
  `lst_vch_jrnl` int(11) NOT NULL DEFAULT 0,
  `lst_vch_purc` int(11) NOT NULL DEFAULT 0,
  `lst_vch_pymt` int(11) NOT NULL DEFAULT 0,
  `lst_vch_rcpt` int(11) NOT NULL DEFAULT 0,
  `lst_vch_sale` int(11) NOT NULL DEFAULT 0,
  `prog_title` int(11) NOT NULL DEFAULT 0,
  `tool_tip` int(11) NOT NULL DEFAULT 0,
  `tool_tip_fnt` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB AUTO_INCREMENT=2 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `fore_color` WRITE;
/*!40000 ALTER TABLE `fore_color` DISABLE KEYS */;
INSERT INTO `fore_color` VALUES
(1,6502930,6502930,2826519,2826519,6502930,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,14734795,14734795,14734795,6502930,6502930,6502930,6502930,6502930,6502930,2826519,2826519,2826519,2826519,14734795,14734795,14734795,14734795,14734795,2826519,6502930,2826519,2826519,2826519,2826519,1580428,1580428,2826519,2826519,6502930,2826519,2826519,1580428,2826519,2826519,2826519,2826519,6502930,2826519,2826519,2826519,2826519,6502930,5916471,5916471,0,6502930,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,5916471,5916471,1580428,2826519,5916471,5916471,5916471,1580428,6502930,6502930,5916471,5916471,5916471,5916471,5916471,5916471,5916471,5916471,6502930,6502930,14734795,14734795,14734795,14734795,14734795,14734795,14734795,14734795,14734795,14734795,14734795,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,6502930,2826519,'Arial');
/*!40000 ALTER TABLE `fore_color` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `gen_master`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `gen_master` (
  `gen_code` int(11) NOT NULL AUTO_INCREMENT,
  `gen_name` varchar(100) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`gen_code`),
  KEY `GEN_CODE` (`gen_code`),
  KEY `GEN_NAME` (`gen_name`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `gen_master` WRITE;
/*!40000 ALTER TABLE `gen_master` DISABLE KEYS */;
/*!40000 ALTER TABLE `gen_master` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_gen_master BEFORE UPDATE ON gen_master FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_gen_master BEFORE DELETE ON gen_master FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('gen_master', 'GEN_CODE', OLD.GEN_CODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `godown`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `godown` (
  `godown_no` int(11) NOT NULL AUTO_INCREMENT,
  `alow_sale` char(1) NOT NULL DEFAULT '',
  `godown_nm` varchar(30) NOT NULL DEFAULT '',
  `is_godown` char(1) NOT NULL DEFAULT '',
  `user_code` varchar(4) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`godown_no`),
  KEY `GODOWN_NO` (`godown_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `godown` WRITE;
/*!40000 ALTER TABLE `godown` DISABLE KEYS */;
/*!40000 ALTER TABLE `godown` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_godown BEFORE UPDATE ON godown FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_godown BEFORE DELETE ON godown FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('godown', 'GODOWN_NO', OLD.GODOWN_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `group_led`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `group_led` (
  `idgroup_led` int(11) NOT NULL AUTO_INCREMENT,
  `group_code` varchar(6) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idgroup_led`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `group_led` WRITE;
/*!40000 ALTER TABLE `group_led` DISABLE KEYS */;
/*!40000 ALTER TABLE `group_led` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_group_led BEFORE UPDATE ON group_led FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_group_led BEFORE DELETE ON group_led FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('group_led', 'IDGROUP_LED', OLD.IDGROUP_LED) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `gud_tran`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `gud_tran` (
  `t_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `batch` varchar(30) NOT NULL DEFAULT '',
  `br_code` int(11) NOT NULL DEFAULT 0,
  `from_cd` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `n_p_rec_no` int(11) NOT NULL DEFAULT 0,
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `sale_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `to_cd` int(11) NOT NULL DEFAULT 0,
  `tran_date` char(8) NOT NULL DEFAULT '',
  `tran_no` int(11) NOT NULL DEFAULT 0,
  `tran_type` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`t_rec_no`),
  KEY `T_P_REC_NO` (`t_rec_no`),
  KEY `N_P_REC_NO` (`n_p_rec_no`),
  KEY `TRAN_NO` (`tran_no`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `TRAN_DATE` (`tran_date`),
  KEY `FROM_CD` (`from_cd`),
  KEY `TO_CD` (`to_cd`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `gud_tran` WRITE;
/*!40000 ALTER TABLE `gud_tran` DISABLE KEYS */;
/*!40000 ALTER TABLE `gud_tran` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_gud_tran BEFORE UPDATE ON gud_tran FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_gud_tran BEFORE DELETE ON gud_tran FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('gud_tran', 'T_REC_NO', OLD.T_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_gud_tran AFTER DELETE ON gud_tran FOR EACH ROW
BEGIN
DELETE FROM purch1 WHERE p_rec_no = OLD.n_p_rec_no;
DELETE FROM bpurch1 WHERE p_rec_no = OLD.n_p_rec_no;
DELETE FROM c_order3 WHERE s_rec_no = OLD.t_rec_no AND rec_type = OLD.tran_type;
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `hsn`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `hsn` (
  `idhsn` int(11) NOT NULL AUTO_INCREMENT,
  `hsn_descr` varchar(25) NOT NULL DEFAULT '',
  `hsncode` varchar(8) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idhsn`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `hsn` WRITE;
/*!40000 ALTER TABLE `hsn` DISABLE KEYS */;
/*!40000 ALTER TABLE `hsn` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_hsn BEFORE UPDATE ON hsn FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_hsn BEFORE DELETE ON hsn FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('hsn', 'idhsn', OLD.idhsn) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `impformat`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `impformat` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `impformat` WRITE;
/*!40000 ALTER TABLE `impformat` DISABLE KEYS */;
/*!40000 ALTER TABLE `impformat` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_impformat BEFORE UPDATE ON impformat FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_impformat BEFORE DELETE ON impformat FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('impformat', 'id', OLD.id) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `itemformula`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `itemformula` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `f_item_code` int(11) NOT NULL DEFAULT 0,
  `f_qty` decimal(15,3) NOT NULL DEFAULT 0.000,
  `r_item_code` int(11) NOT NULL DEFAULT 0,
  `r_qty` decimal(15,3) NOT NULL DEFAULT 0.000,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `itemformula` WRITE;
/*!40000 ALTER TABLE `itemformula` DISABLE KEYS */;
/*!40000 ALTER TABLE `itemformula` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `jcard`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `jcard` (
  `jcid` int(11) NOT NULL AUTO_INCREMENT,
  `add1` varchar(100) NOT NULL DEFAULT '',
  `add2` varchar(100) NOT NULL DEFAULT '',
  `alloted_by` int(11) NOT NULL DEFAULT 0,
  `alloted_to` int(11) NOT NULL DEFAULT 0,
  `chasisno` varchar(30) NOT NULL DEFAULT '',
  `city_code` int(11) NOT NULL DEFAULT 0,
  `cname` varchar(100) NOT NULL DEFAULT '',
  `del_date` date DEFAULT NULL,
  `dt_of_sl` date DEFAULT NULL,
  `engineno` varchar(30) NOT NULL DEFAULT '',
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `is_gst` char(1) NOT NULL DEFAULT '',
  `jcategory` int(11) NOT NULL DEFAULT 0,
  `jcno` int(11) NOT NULL DEFAULT 0,
  `jdate` char(8) NOT NULL DEFAULT '',
  `km` int(11) NOT NULL DEFAULT 0,
  `kolor` varchar(30) NOT NULL DEFAULT '',
  `lab_blno` varchar(30) NOT NULL DEFAULT '',
  `mob_no` varchar(20) NOT NULL DEFAULT '',
  `model_no` varchar(50) NOT NULL DEFAULT '',
  `next_sr_dt` int(11) NOT NULL DEFAULT 0,
  `order_no` int(11) NOT NULL DEFAULT 0,
  `reg_no` varchar(30) NOT NULL DEFAULT '',
  `rounded` char(1) NOT NULL DEFAULT '',
  `ser_no` int(11) NOT NULL DEFAULT 0,
  `tax` decimal(14,2) NOT NULL DEFAULT 0.00,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`jcid`),
  KEY `ORDER_NO` (`order_no`),
  KEY `CITY_CODE` (`city_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `jcard` WRITE;
/*!40000 ALTER TABLE `jcard` DISABLE KEYS */;
/*!40000 ALTER TABLE `jcard` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_jcard BEFORE UPDATE ON jcard FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_jcard BEFORE DELETE ON jcard FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('jcard', 'JCID', OLD.JCID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `jcard_det`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `jcard_det` (
  `detid` int(11) NOT NULL AUTO_INCREMENT,
  `amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cgst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `discount` decimal(8,2) NOT NULL DEFAULT 0.00,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `jcid` int(11) NOT NULL DEFAULT 0,
  `tax_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `ttype` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`detid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `jcard_det` WRITE;
/*!40000 ALTER TABLE `jcard_det` DISABLE KEYS */;
/*!40000 ALTER TABLE `jcard_det` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_jcard_det BEFORE UPDATE ON jcard_det FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_jcard_det BEFORE DELETE ON jcard_det FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('jcard_det', 'DETID', OLD.DETID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `l_y_file`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `l_y_file` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `curr_rec` int(11) NOT NULL DEFAULT 0,
  `dele_ted` char(1) NOT NULL DEFAULT '',
  `ent_type` varchar(2) NOT NULL DEFAULT '',
  `l_y_code` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `ENT_TYPE` (`ent_type`),
  KEY `CURR_REC` (`curr_rec`),
  KEY `L_Y_CODE` (`l_y_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `l_y_file` WRITE;
/*!40000 ALTER TABLE `l_y_file` DISABLE KEYS */;
/*!40000 ALTER TABLE `l_y_file` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_l_y_file BEFORE UPDATE ON l_y_file FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_l_y_file BEFORE DELETE ON l_y_file FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('l_y_file', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `l_y_stk`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `l_y_stk` (
  `f_p_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `adjustment` decimal(14,2) NOT NULL DEFAULT 0.00,
  `br_code` int(11) NOT NULL DEFAULT 0,
  `bst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `calcode` varchar(2) NOT NULL DEFAULT '',
  `cash_dis` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `cst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `deal` varchar(20) NOT NULL DEFAULT '',
  `disc_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `discount` decimal(8,2) NOT NULL DEFAULT 0.00,
  `discount1` decimal(8,2) NOT NULL DEFAULT 0.00,
  `exp_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `free` varchar(20) NOT NULL DEFAULT '',
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `invno` varchar(30) NOT NULL DEFAULT '',
  `invrcvdt` char(8) NOT NULL DEFAULT '',
  `invsedt` char(8) NOT NULL DEFAULT '',
  `is_gst` char(1) NOT NULL DEFAULT '',
  `item_code` int(11) NOT NULL DEFAULT 0,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `oth_charge` decimal(14,2) NOT NULL DEFAULT 0.00,
  `oth_chr_pr` decimal(8,2) NOT NULL DEFAULT 0.00,
  `pur_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `qps` decimal(14,2) NOT NULL DEFAULT 0.00,
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `t_p_rec_no` int(11) NOT NULL DEFAULT 0,
  `vat_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`f_p_rec_no`),
  KEY `T_P_REC_NO` (`t_p_rec_no`),
  KEY `F_P_REC_NO` (`f_p_rec_no`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `LEDCODE` (`ledcode`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `l_y_stk` WRITE;
/*!40000 ALTER TABLE `l_y_stk` DISABLE KEYS */;
/*!40000 ALTER TABLE `l_y_stk` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_l_y_stk BEFORE UPDATE ON l_y_stk FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_l_y_stk BEFORE DELETE ON l_y_stk FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('l_y_stk', 'F_P_REC_NO', OLD.F_P_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `led_dbf`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `led_dbf` (
  `ledcode` int(11) NOT NULL AUTO_INCREMENT,
  `ledname` varchar(75) NOT NULL DEFAULT '',
  `ledalias` varchar(35) NOT NULL DEFAULT '',
  `group_code` varchar(6) NOT NULL DEFAULT '',
  `org_group` varchar(6) NOT NULL DEFAULT '',
  `opbal` decimal(14,2) NOT NULL DEFAULT 0.00,
  `opbalnat` char(1) NOT NULL DEFAULT '',
  `cldr` decimal(14,2) NOT NULL DEFAULT 0.00,
  `clcr` decimal(14,2) NOT NULL DEFAULT 0.00,
  `achead_gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `address1` varchar(40) NOT NULL DEFAULT '',
  `address2` varchar(40) NOT NULL DEFAULT '',
  `address3` varchar(40) NOT NULL DEFAULT '',
  `allow_col` char(1) NOT NULL DEFAULT '',
  `allow_order` char(1) NOT NULL DEFAULT '',
  `balmthd` char(1) NOT NULL DEFAULT '',
  `bill_limit` int(11) NOT NULL DEFAULT 0,
  `braxid` varchar(10) NOT NULL DEFAULT '',
  `carrier_cd` int(11) NOT NULL DEFAULT 0,
  `cash_party` char(1) NOT NULL DEFAULT '',
  `city_code` int(11) NOT NULL DEFAULT 0,
  `con1_ph` varchar(25) NOT NULL DEFAULT '',
  `con2_ph` varchar(25) NOT NULL DEFAULT '',
  `contact1` varchar(35) NOT NULL DEFAULT '',
  `contact2` varchar(35) NOT NULL DEFAULT '',
  `copied` char(1) NOT NULL DEFAULT '',
  `cr_days` int(11) NOT NULL DEFAULT 0,
  `cr_limit` decimal(14,2) NOT NULL DEFAULT 0.00,
  `depth` int(11) NOT NULL DEFAULT 0,
  `dis_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `dl_type` char(1) NOT NULL DEFAULT '',
  `dl_type1` char(1) NOT NULL DEFAULT '',
  `dl_upto` varchar(10) NOT NULL DEFAULT '',
  `dlno` varchar(40) NOT NULL DEFAULT '',
  `doj` char(8) NOT NULL DEFAULT '',
  `email1` varchar(40) NOT NULL DEFAULT '',
  `email2` varchar(40) NOT NULL DEFAULT '',
  `ext_lic_no` varchar(15) NOT NULL DEFAULT '',
  `ext_lic_typ` char(1) NOT NULL DEFAULT '',
  `fd_lic_no` varchar(30) NOT NULL DEFAULT '',
  `fdlic_upto` varchar(10) NOT NULL DEFAULT '',
  `gstin` varchar(15) NOT NULL DEFAULT '',
  `gstn_type` char(1) NOT NULL DEFAULT '',
  `hidden` char(1) NOT NULL DEFAULT '',
  `idhsn` int(11) NOT NULL DEFAULT 0,
  `input_claim` char(1) NOT NULL DEFAULT '',
  `inv_prefix` varchar(10) NOT NULL DEFAULT '',
  `iss_tx_inv` char(1) NOT NULL DEFAULT '',
  `it_pan` varchar(15) NOT NULL DEFAULT '',
  `l_y_code` int(11) NOT NULL DEFAULT 0,
  `mobile1` varchar(11) NOT NULL DEFAULT '',
  `mobile2` varchar(11) NOT NULL DEFAULT '',
  `mr_code` int(11) NOT NULL DEFAULT 0,
  `nature` int(11) NOT NULL DEFAULT 0,
  `not_in_order` char(1) NOT NULL DEFAULT '',
  `ob_paid` decimal(14,2) NOT NULL DEFAULT 0.00,
  `phone` varchar(25) NOT NULL DEFAULT '',
  `pin` varchar(6) NOT NULL DEFAULT '',
  `prn_order` int(11) NOT NULL DEFAULT 0,
  `rev_charge` char(1) NOT NULL DEFAULT '',
  `rpt_area` int(11) NOT NULL DEFAULT 0,
  `show_deal` char(1) NOT NULL DEFAULT '',
  `show_discount` char(1) NOT NULL DEFAULT '',
  `show_dues` char(1) NOT NULL DEFAULT '',
  `show_rate` char(1) NOT NULL DEFAULT '',
  `show_stock` char(1) NOT NULL DEFAULT '',
  `so_wo` varchar(35) NOT NULL DEFAULT '',
  `tallyname` varchar(100) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `ticked` char(1) NOT NULL DEFAULT '',
  `tin_cst` varchar(11) NOT NULL DEFAULT '',
  `tin_vat` varchar(11) NOT NULL DEFAULT '',
  `tmp_add1` varchar(35) NOT NULL DEFAULT '',
  `tmp_add2` varchar(35) NOT NULL DEFAULT '',
  `tmp_add3` varchar(35) NOT NULL DEFAULT '',
  `under` int(11) NOT NULL DEFAULT 0,
  `user_code` varchar(10) NOT NULL DEFAULT '',
  `userid` varchar(50) NOT NULL DEFAULT '',
  `userpass` varchar(255) NOT NULL DEFAULT '',
  `whatsapp` varchar(30) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`ledcode`),
  KEY `ORG_GROUP` (`org_group`),
  KEY `LEDCODE` (`ledcode`),
  KEY `CITY_CODE` (`city_code`),
  KEY `GROUP_CODE` (`group_code`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB AUTO_INCREMENT=150 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `led_dbf` WRITE;
/*!40000 ALTER TABLE `led_dbf` DISABLE KEYS */;
INSERT INTO `led_dbf` VALUES
(1,'CASH A/C','','14','14',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(2,'BANK COMMISSION','','20','20',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(3,'BANK CHARGES','','20','20',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(4,'ROUND OFF','','20','20',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(5,'DISCOUNT ALLOWED','','20','20',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(6,'SCHEME ALLOWED','','20','20',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(7,'BREAKAGE & EXPIRY','','19','19',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(8,'SHORTAGE CLAIMS','','15','15',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(9,'DISCOUNT RECEIVED','','22','22',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(10,'PURCHASE DIFFERENCE','','19','19',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(11,'PURCHASE RETURN','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(12,'SALES RETURN','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(13,'TRANSFER SALES','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(14,'NOTE ADD/LESS','','20','20',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(15,'LABOUR CHARGES','','22','22',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(16,'SERVICE TAX','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(17,'VAT','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(18,'CST','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(19,'CESS','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(20,'TCS PAYABLE','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(21,'TCS RECEIVABLE','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(22,'TDS PAYABLE','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(23,'GST ON REVERSE CHARGE','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(24,'OTHER PURCHASE CHARGES','','19','19',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(25,'ADDITIONAL CHARGES','','22','22',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(26,'STOCK A/C','','30','30',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(100,'SALES GST 0%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(101,'SALES IGST 0%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(102,'PURCHASE GST 0%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(103,'PURCHASE IGST 0%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(104,'OUTPUT SGST 0%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(105,'OUTPUT CGST 0%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(106,'OUTPUT IGST 0%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(107,'INPUT SGST 0%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(108,'INPUT CGST 0%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(109,'INPUT IGST 0%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(110,'SALES GST 5%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(111,'SALES IGST 5%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(112,'PURCHASE GST 5%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(113,'PURCHASE IGST 5%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(114,'OUTPUT SGST 2.5%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(115,'OUTPUT CGST 2.5%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(116,'OUTPUT IGST 5%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(117,'INPUT SGST 2.5%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(118,'INPUT CGST 2.5%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(119,'INPUT IGST 5%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(120,'SALES GST 12%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(121,'SALES IGST 12%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(122,'PURCHASE GST 12%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(123,'PURCHASE IGST 12%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(124,'OUTPUT SGST 6%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(125,'OUTPUT CGST 6%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(126,'OUTPUT IGST 12%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(127,'INPUT SGST 6%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(128,'INPUT CGST 6%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(129,'INPUT IGST 12%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(130,'SALES GST 18%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(131,'SALES IGST 18%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(132,'PURCHASE GST 18%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(133,'PURCHASE IGST 18%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(134,'OUTPUT SGST 9%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(135,'OUTPUT CGST 9%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(136,'OUTPUT IGST 18%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(137,'INPUT SGST 9%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(138,'INPUT CGST 9%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(139,'INPUT IGST 18%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(140,'SALES GST 28%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(141,'SALES IGST 28%','','29','29',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(142,'PURCHASE GST 28%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(143,'PURCHASE IGST 28%','','28','28',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(144,'OUTPUT SGST 14%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(145,'OUTPUT CGST 14%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(146,'OUTPUT IGST 28%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(147,'INPUT SGST 14%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(148,'INPUT CGST 14%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL),
(149,'INPUT IGST 28%','','18','18',0.00,'',0.00,0.00,0.00,'','','','','','',0,'',0,'',0,'','','','','',0,0.00,0,0.00,'','','','','','','','','','','','','','N',0,'','','','',0,'','',0,0,'',0.00,'','',0,'',0,'','','','','','','','','','','','','','',0,'','','','',0,NULL);
/*!40000 ALTER TABLE `led_dbf` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_led_dbf BEFORE UPDATE ON led_dbf FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_led_dbf BEFORE DELETE ON led_dbf FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('led_dbf', 'LEDCODE', OLD.LEDCODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `mfg`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `mfg` (
  `mfg_code` int(11) NOT NULL AUTO_INCREMENT,
  `ent_type` char(1) NOT NULL DEFAULT '',
  `mfg_name` varchar(100) NOT NULL DEFAULT '',
  `user_code` varchar(20) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`mfg_code`),
  KEY `MFG_CODE` (`mfg_code`),
  KEY `ENT_TYPE` (`ent_type`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `mfg` WRITE;
/*!40000 ALTER TABLE `mfg` DISABLE KEYS */;
/*!40000 ALTER TABLE `mfg` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_mfg BEFORE UPDATE ON mfg FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_mfg BEFORE DELETE ON mfg FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('mfg', 'MFG_CODE', OLD.MFG_CODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER mfg_AFTER_DELETE AFTER DELETE ON mfg FOR EACH ROW
IF OLD.ent_type = 'F' THEN
DELETE FROM prod_prof WHERE profid = OLD.mfg_code;
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `mr_rcpt_book`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `mr_rcpt_book` (
  `book_id` int(11) NOT NULL AUTO_INCREMENT,
  `iss_date` char(8) NOT NULL DEFAULT '',
  `mr_code` int(11) NOT NULL DEFAULT 0,
  `series` varchar(20) NOT NULL DEFAULT '',
  `vol1` int(11) NOT NULL DEFAULT 0,
  `vol2` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`book_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `mr_rcpt_book` WRITE;
/*!40000 ALTER TABLE `mr_rcpt_book` DISABLE KEYS */;
/*!40000 ALTER TABLE `mr_rcpt_book` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_mr_rcpt_book BEFORE UPDATE ON mr_rcpt_book FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_mr_rcpt_book BEFORE DELETE ON mr_rcpt_book FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('mr_rcpt_book', 'BOOK_ID', OLD.BOOK_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `munit`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `munit` (
  `u_code` int(11) NOT NULL AUTO_INCREMENT,
  `prn_name` varchar(30) NOT NULL DEFAULT '',
  `qty` int(11) NOT NULL DEFAULT 0,
  `u_name` varchar(30) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`u_code`),
  KEY `U_CODE` (`u_code`)
) ENGINE=InnoDB AUTO_INCREMENT=15 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `munit` WRITE;
/*!40000 ALTER TABLE `munit` DISABLE KEYS */;
INSERT INTO `munit` VALUES
(1,'PCS',0,'PIECE',0,NULL),
(2,'STRIP',0,'STRIP',0,NULL),
(3,'BOX',0,'BOX',0,NULL),
(4,'CASE',0,'CASE',0,NULL),
(5,'BTL',0,'BOTTLE',0,NULL),
(6,'TUBE',0,'TUBE',0,NULL),
(7,'VIAL',0,'VIAL',0,NULL),
(8,'AMP',0,'AMPOULE',0,NULL),
(9,'PKT',0,'PACKET',0,NULL),
(10,'DOZ',0,'DOZEN',0,NULL),
(11,'KG',0,'KILOGRAM',0,NULL),
(12,'GM',0,'GRAM',0,NULL),
(13,'LTR',0,'LITRE',0,NULL),
(14,'MTR',0,'METRE',0,NULL);
/*!40000 ALTER TABLE `munit` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_munit BEFORE UPDATE ON munit FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_munit BEFORE DELETE ON munit FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('munit', 'U_CODE', OLD.U_CODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `narr_set`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `narr_set` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `narration` varchar(150) NOT NULL DEFAULT '',
  `user_code` varchar(20) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `narr_set` WRITE;
/*!40000 ALTER TABLE `narr_set` DISABLE KEYS */;
/*!40000 ALTER TABLE `narr_set` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_narr_set BEFORE UPDATE ON narr_set FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_narr_set BEFORE DELETE ON narr_set FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('narr_set', 'ID', OLD.ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `narration`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `narration` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `ent_type` varchar(2) NOT NULL DEFAULT '',
  `s_no` int(11) NOT NULL DEFAULT 0,
  `narration` varchar(5000) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `S_NO` (`s_no`),
  KEY `ENT_TYPE` (`ent_type`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `narration` WRITE;
/*!40000 ALTER TABLE `narration` DISABLE KEYS */;
/*!40000 ALTER TABLE `narration` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_narration BEFORE UPDATE ON narration FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_narration BEFORE DELETE ON narration FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('narration', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `op_date`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `op_date` (
  `o_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `bill_no` varchar(30) NOT NULL DEFAULT '',
  `due_date` char(8) NOT NULL DEFAULT '',
  `inv_date` char(8) NOT NULL DEFAULT '',
  `l_y_code` varchar(12) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `lr_date` char(8) NOT NULL DEFAULT '',
  `nature` char(1) NOT NULL DEFAULT '',
  `rep_code` int(11) NOT NULL DEFAULT 0,
  `ser_code` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`o_rec_no`),
  KEY `LEDCODE` (`ledcode`),
  KEY `O_REC_NO` (`o_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `op_date` WRITE;
/*!40000 ALTER TABLE `op_date` DISABLE KEYS */;
/*!40000 ALTER TABLE `op_date` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_op_date BEFORE UPDATE ON op_date FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_op_date BEFORE DELETE ON op_date FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('op_date', 'O_REC_NO', OLD.O_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `order1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `order1` (
  `order_no` int(11) NOT NULL AUTO_INCREMENT,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `date` char(8) NOT NULL DEFAULT '',
  `ent_type` char(1) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `ref_no` varchar(20) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`order_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `order1` WRITE;
/*!40000 ALTER TABLE `order1` DISABLE KEYS */;
/*!40000 ALTER TABLE `order1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_order1 BEFORE UPDATE ON order1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_order1 BEFORE DELETE ON order1 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('order1', 'ORDER_NO', OLD.ORDER_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `order2`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `order2` (
  `o_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `case_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `casesize` varchar(20) NOT NULL DEFAULT '',
  `cst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `deal` varchar(20) NOT NULL DEFAULT '',
  `disc_per_amt` varchar(20) NOT NULL DEFAULT '',
  `discount` decimal(8,2) NOT NULL DEFAULT 0.00,
  `free` varchar(20) NOT NULL DEFAULT '',
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `ic` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `order_no` int(11) NOT NULL DEFAULT 0,
  `pur_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `qnt_unit` char(1) NOT NULL DEFAULT '',
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `rate_of` char(1) NOT NULL DEFAULT '',
  `required` varchar(20) NOT NULL DEFAULT '',
  `s_rec_no` int(11) NOT NULL DEFAULT 0,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `vat_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`o_rec_no`),
  KEY `S_REC_NO` (`s_rec_no`),
  KEY `REQUIRED` (`required`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `order2` WRITE;
/*!40000 ALTER TABLE `order2` DISABLE KEYS */;
/*!40000 ALTER TABLE `order2` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_order2 BEFORE UPDATE ON order2 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_order2 BEFORE DELETE ON order2 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('order2', 'O_REC_NO', OLD.O_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `oth_charge`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `oth_charge` (
  `oth_id` int(11) NOT NULL AUTO_INCREMENT,
  `eff_vat` char(1) NOT NULL DEFAULT '',
  `ent_type` varchar(3) NOT NULL DEFAULT '',
  `itemwise` char(1) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `print_name` varchar(50) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`oth_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `oth_charge` WRITE;
/*!40000 ALTER TABLE `oth_charge` DISABLE KEYS */;
/*!40000 ALTER TABLE `oth_charge` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_oth_charge BEFORE UPDATE ON oth_charge FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_oth_charge BEFORE DELETE ON oth_charge FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('oth_charge', 'OTH_ID', OLD.OTH_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `oth_info`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `oth_info` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `ent_type` varchar(4) NOT NULL DEFAULT '',
  `src_type` char(1) NOT NULL DEFAULT '',
  `src_rec_no` int(11) NOT NULL DEFAULT 0,
  `amount` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `br_code` int(11) NOT NULL DEFAULT 0,
  `cgst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `data_code` int(11) NOT NULL DEFAULT 0,
  `data_type` char(1) NOT NULL DEFAULT '',
  `eff_vat` char(1) NOT NULL DEFAULT '',
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `not_ef_vl` char(1) NOT NULL DEFAULT '',
  `on_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `sgst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `trgt_ord` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `ENT_TYPE` (`ent_type`),
  KEY `SRC_REC_NO` (`src_rec_no`),
  KEY `DATA_CODE` (`data_code`),
  KEY `TRGT_ORD` (`trgt_ord`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `oth_info` WRITE;
/*!40000 ALTER TABLE `oth_info` DISABLE KEYS */;
/*!40000 ALTER TABLE `oth_info` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_oth_info BEFORE UPDATE ON oth_info FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_oth_info BEFORE DELETE ON oth_info FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('oth_info', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `oth_setting`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `oth_setting` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `ad_chr_u_ac` int(11) NOT NULL DEFAULT 0,
  `all_freez_date` char(8) NOT NULL DEFAULT '',
  `ask_hsn` char(1) NOT NULL DEFAULT '',
  `ask_rcptno_rcpt_ent` char(1) NOT NULL DEFAULT '',
  `cess_ac` int(11) NOT NULL DEFAULT 0,
  `dd_rcvd_edt_prn_hd` varchar(100) NOT NULL DEFAULT '',
  `firmname_in_sms` varchar(100) NOT NULL DEFAULT '',
  `gst_bosinv_no` int(11) NOT NULL DEFAULT 0,
  `gst_mode` char(1) NOT NULL DEFAULT '',
  `gst_rtlinv_no` int(11) NOT NULL DEFAULT 0,
  `gst_serinv_no` int(11) NOT NULL DEFAULT 0,
  `gst_taxinv_no` int(11) NOT NULL DEFAULT 0,
  `invdtl_in_ledger` char(1) NOT NULL DEFAULT '',
  `item_barcode_in_purch` char(1) NOT NULL DEFAULT '',
  `orderuid` varchar(100) NOT NULL DEFAULT '',
  `orderupass` varchar(255) NOT NULL DEFAULT '',
  `oth_charge_in_sl_aceff` char(1) NOT NULL DEFAULT '',
  `othchr_pur_ac` int(11) NOT NULL DEFAULT 0,
  `payment_back_date` int(11) NOT NULL DEFAULT 0,
  `payment_freez_date` char(8) NOT NULL DEFAULT '',
  `prdslstmt_sr_tax_nilstk` varchar(5) NOT NULL DEFAULT '',
  `rcptpos_askmr_chq_prn` varchar(3) NOT NULL DEFAULT '',
  `rec_back_date` int(11) NOT NULL DEFAULT 0,
  `rec_freez_date` char(8) NOT NULL DEFAULT '',
  `run_cor_stk` int(11) NOT NULL DEFAULT 0,
  `run_times` int(11) NOT NULL DEFAULT 0,
  `server_id` varchar(100) NOT NULL DEFAULT '',
  `server_ip` varchar(100) NOT NULL DEFAULT '',
  `server_pass` varchar(255) NOT NULL DEFAULT '',
  `show_sep_schm` char(1) NOT NULL DEFAULT '',
  `stk_iss_order_no` int(11) NOT NULL DEFAULT 0,
  `tax_detail_in_ledger` char(1) NOT NULL DEFAULT '',
  `tax_on_rev_charg_ac` int(11) NOT NULL DEFAULT 0,
  `tcs_in_sale_ac` int(11) NOT NULL DEFAULT 0,
  `tcs_out_ac` int(11) NOT NULL DEFAULT 0,
  `tds_ac` int(11) NOT NULL DEFAULT 0,
  `tk_sl_from_bsl_in_stkrpt_in_bmode` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB AUTO_INCREMENT=2 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `oth_setting` WRITE;
/*!40000 ALTER TABLE `oth_setting` DISABLE KEYS */;
INSERT INTO `oth_setting` VALUES
(1,25,'','Y','',19,'','',0,'Y',0,0,0,'','','','','',24,0,'','','',0,'',0,0,'','','','',0,'',23,20,21,22,'',NULL);
/*!40000 ALTER TABLE `oth_setting` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_oth_setting BEFORE UPDATE ON oth_setting FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_oth_setting BEFORE DELETE ON oth_setting FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('oth_setting', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `party_dis`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `party_dis` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `dis_per` decimal(14,2) NOT NULL DEFAULT 0.00,
  `ent_type` char(1) NOT NULL DEFAULT '',
  `item_code` int(11) NOT NULL DEFAULT 0,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `ENT_TYPE` (`ent_type`),
  KEY `LEDCODE` (`ledcode`),
  KEY `ITEM_CODE` (`item_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `party_dis` WRITE;
/*!40000 ALTER TABLE `party_dis` DISABLE KEYS */;
/*!40000 ALTER TABLE `party_dis` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_party_dis BEFORE UPDATE ON party_dis FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_party_dis BEFORE DELETE ON party_dis FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('party_dis', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `print_rpt`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `print_rpt` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `datetime` varchar(30) NOT NULL DEFAULT '',
  `sorc_rec` int(11) NOT NULL DEFAULT 0,
  `sorc_type` varchar(2) NOT NULL DEFAULT '',
  `system_id` varchar(100) NOT NULL DEFAULT '',
  `uid` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `print_rpt` WRITE;
/*!40000 ALTER TABLE `print_rpt` DISABLE KEYS */;
/*!40000 ALTER TABLE `print_rpt` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `prod_jewel`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `prod_jewel` (
  `idpj` int(11) NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`idpj`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `prod_jewel` WRITE;
/*!40000 ALTER TABLE `prod_jewel` DISABLE KEYS */;
/*!40000 ALTER TABLE `prod_jewel` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `prod_pack`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `prod_pack` (
  `idprod_pack` int(11) NOT NULL AUTO_INCREMENT,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `pack_code` int(11) NOT NULL DEFAULT 0,
  `sale_price` decimal(14,2) NOT NULL DEFAULT 0.00,
  `stock` decimal(15,3) NOT NULL DEFAULT 0.000,
  PRIMARY KEY (`idprod_pack`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `PACK_CODE` (`pack_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `prod_pack` WRITE;
/*!40000 ALTER TABLE `prod_pack` DISABLE KEYS */;
/*!40000 ALTER TABLE `prod_pack` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `prod_prof`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `prod_prof` (
  `prodprofid` int(11) NOT NULL AUTO_INCREMENT,
  `profid` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`prodprofid`),
  KEY `PROFID` (`profid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `prod_prof` WRITE;
/*!40000 ALTER TABLE `prod_prof` DISABLE KEYS */;
/*!40000 ALTER TABLE `prod_prof` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_prod_prof BEFORE UPDATE ON prod_prof FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_prod_prof BEFORE DELETE ON prod_prof FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('prod_prof', 'PRODPROFID', OLD.PRODPROFID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `product1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `product1` (
  `item_code` int(11) NOT NULL AUTO_INCREMENT,
  `item_name` varchar(150) NOT NULL DEFAULT '',
  `grp_prod` char(1) NOT NULL DEFAULT '',
  `under` int(11) NOT NULL DEFAULT 0,
  `packsize` varchar(50) NOT NULL DEFAULT '',
  `boxsize` int(11) NOT NULL DEFAULT 0,
  `casesize` varchar(7) NOT NULL DEFAULT '',
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `stock_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `stock1_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `case_stk` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `bstock_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `bstock1_qn` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `bcase_stk` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `ad_chr_per_u` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `alias_name` varchar(30) NOT NULL DEFAULT '',
  `allow_order` char(1) NOT NULL DEFAULT '',
  `ask_2_srl` char(1) NOT NULL DEFAULT '',
  `ask_battery_serial` char(1) NOT NULL DEFAULT '',
  `ask_charger_serial` char(1) NOT NULL DEFAULT '',
  `ask_detail` char(1) NOT NULL DEFAULT '',
  `ask_free` char(1) NOT NULL DEFAULT '',
  `ask_serial` char(1) NOT NULL DEFAULT '',
  `barcode` varchar(30) NOT NULL DEFAULT '',
  `batch` char(1) NOT NULL DEFAULT '',
  `brk_stock` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `casesize3` varchar(7) NOT NULL DEFAULT '',
  `com_per` varchar(20) NOT NULL DEFAULT '',
  `copied` char(1) NOT NULL DEFAULT '',
  `cum_stk` char(1) NOT NULL DEFAULT '',
  `defa_unit` char(1) NOT NULL DEFAULT '',
  `exp_type` char(1) NOT NULL DEFAULT '',
  `expiry` char(1) NOT NULL DEFAULT '',
  `gen_code` int(11) NOT NULL DEFAULT 0,
  `hidden` char(1) NOT NULL DEFAULT '',
  `idhsn` int(11) NOT NULL DEFAULT 0,
  `incl_tax` char(1) NOT NULL DEFAULT '',
  `item_w_spc` varchar(150) NOT NULL DEFAULT '',
  `l_y_code` int(11) NOT NULL DEFAULT 0,
  `last_rate` char(1) NOT NULL DEFAULT '',
  `loc_code` int(11) NOT NULL DEFAULT 0,
  `margin_per` decimal(14,2) NOT NULL DEFAULT 0.00,
  `max_st_u` int(11) NOT NULL DEFAULT 0,
  `min_st_u` int(11) NOT NULL DEFAULT 0,
  `mrp1` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `mrp2` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `mrp3` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `mrp_prod` char(1) NOT NULL DEFAULT '',
  `nature` char(1) NOT NULL DEFAULT '',
  `near_exp` char(1) NOT NULL DEFAULT '',
  `order_if_nostock` char(1) NOT NULL DEFAULT '',
  `order_no` int(11) NOT NULL DEFAULT 0,
  `org_code` int(11) NOT NULL DEFAULT 0,
  `oth_chr_in_per` decimal(14,2) NOT NULL DEFAULT 0.00,
  `p_bonus` decimal(14,2) NOT NULL DEFAULT 0.00,
  `p_dis` decimal(8,2) NOT NULL DEFAULT 0.00,
  `pkid` int(11) NOT NULL DEFAULT 0,
  `prd_type` char(1) NOT NULL DEFAULT '',
  `print_name` varchar(100) NOT NULL DEFAULT '',
  `prod_code` varchar(30) NOT NULL DEFAULT '',
  `pur_cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `pur_ic` decimal(8,2) NOT NULL DEFAULT 0.00,
  `pur_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `rate1` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `rate2` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `rate3` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `s_disc` decimal(8,2) NOT NULL DEFAULT 0.00,
  `schedule` varchar(3) NOT NULL DEFAULT '',
  `seperate_serial` char(1) NOT NULL DEFAULT '',
  `serial_mth` int(11) NOT NULL DEFAULT 0,
  `show_stock` decimal(14,2) NOT NULL DEFAULT 0.00,
  `show_stock_type` char(1) NOT NULL DEFAULT '',
  `sl_ic1` decimal(8,2) NOT NULL DEFAULT 0.00,
  `sl_ic2` decimal(8,2) NOT NULL DEFAULT 0.00,
  `special` char(1) NOT NULL DEFAULT '',
  `srate1` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `st_max_day` int(11) NOT NULL DEFAULT 0,
  `st_min_day` int(11) NOT NULL DEFAULT 0,
  `stid` int(11) NOT NULL DEFAULT 0,
  `stock` char(1) NOT NULL DEFAULT '',
  `tag_item` int(11) NOT NULL DEFAULT 0,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `tax_type` int(11) NOT NULL DEFAULT 0,
  `type_code` int(11) NOT NULL DEFAULT 0,
  `under2` int(11) NOT NULL DEFAULT 0,
  `unit_code1` int(11) NOT NULL DEFAULT 0,
  `unit_code2` int(11) NOT NULL DEFAULT 0,
  `unit_code3` int(11) NOT NULL DEFAULT 0,
  `upc` varchar(20) NOT NULL DEFAULT '',
  `weight_factor` decimal(15,3) NOT NULL DEFAULT 0.000,
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`item_code`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `UNDER` (`under`),
  KEY `UNDER2` (`under2`),
  KEY `GRP_PROD` (`grp_prod`),
  KEY `HIDDEN` (`hidden`),
  KEY `PRD_TYPE` (`prd_type`),
  KEY `LOC_CODE` (`loc_code`),
  KEY `UNIT_CODE2` (`unit_code2`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `product1` WRITE;
/*!40000 ALTER TABLE `product1` DISABLE KEYS */;
/*!40000 ALTER TABLE `product1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_product1 BEFORE UPDATE ON product1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_product1 BEFORE DELETE ON product1 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('product1', 'ITEM_CODE', OLD.ITEM_CODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `pur_ent_setting`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `pur_ent_setting` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `pur_ent_setting` WRITE;
/*!40000 ALTER TABLE `pur_ent_setting` DISABLE KEYS */;
/*!40000 ALTER TABLE `pur_ent_setting` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_pur_ent_setting BEFORE UPDATE ON pur_ent_setting FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_pur_ent_setting BEFORE DELETE ON pur_ent_setting FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('pur_ent_setting', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `purch1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `purch1` (
  `p_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `pno` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `rec_type` char(1) NOT NULL DEFAULT '',
  `batch` varchar(30) NOT NULL DEFAULT '',
  `exp_dt` varchar(10) NOT NULL DEFAULT '',
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `free` varchar(20) NOT NULL DEFAULT '',
  `deal` varchar(20) NOT NULL DEFAULT '',
  `short_qnt` varchar(20) NOT NULL DEFAULT '',
  `l_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `boxsize` int(11) NOT NULL DEFAULT 0,
  `casesize` varchar(20) NOT NULL DEFAULT '',
  `stock` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `stock1` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `ad_chr_per_u` varchar(20) NOT NULL DEFAULT '',
  `adjustment` decimal(15,3) NOT NULL DEFAULT 0.000,
  `barcode` varchar(50) NOT NULL DEFAULT '',
  `br_code` int(11) NOT NULL DEFAULT 0,
  `bst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `calcode` char(1) NOT NULL DEFAULT '',
  `case_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `case_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `casesize3` varchar(20) NOT NULL DEFAULT '',
  `cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `cst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cst_suff` decimal(15,3) NOT NULL DEFAULT 0.000,
  `dis_pr_mth` int(11) NOT NULL DEFAULT 0,
  `disc1_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `disc_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `disc_mth` int(11) NOT NULL DEFAULT 0,
  `discount` decimal(9,3) NOT NULL DEFAULT 0.000,
  `discount1` decimal(8,2) NOT NULL DEFAULT 0.00,
  `exc_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `exp_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `flat_rate` varchar(20) NOT NULL DEFAULT '',
  `godown_no` int(11) NOT NULL DEFAULT 0,
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `in_transit` char(1) NOT NULL DEFAULT '',
  `incl_tax` char(1) NOT NULL DEFAULT '',
  `item_descr` varchar(150) NOT NULL DEFAULT '',
  `locked` char(1) NOT NULL DEFAULT '',
  `margin_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `mfg_code` int(11) NOT NULL DEFAULT 0,
  `mfg_dt` char(8) NOT NULL DEFAULT '',
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `net_rate` varchar(20) NOT NULL DEFAULT '',
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `oth_charge` decimal(14,2) NOT NULL DEFAULT 0.00,
  `oth_chr_am` varchar(20) NOT NULL DEFAULT '',
  `oth_chr_pr` decimal(8,2) NOT NULL DEFAULT 0.00,
  `out_state` char(1) NOT NULL DEFAULT '',
  `pur_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `qps` decimal(14,2) NOT NULL DEFAULT 0.00,
  `sale_pri_2` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `vat_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `vat_on` char(1) NOT NULL DEFAULT '',
  `wh_sl_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`p_rec_no`),
  KEY `P_REC_NO` (`p_rec_no`),
  KEY `PNO` (`pno`),
  KEY `MFG_CODE` (`mfg_code`),
  KEY `GODOWN_NO` (`godown_no`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `NOT_EF_STK` (`not_ef_stk`),
  KEY `REC_TYPE` (`rec_type`),
  KEY `TAG_ID` (`tag_id`),
  KEY `IN_TRANSIT` (`in_transit`),
  KEY `STOCK` (`stock`),
  KEY `STOCK1` (`stock1`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `purch1` WRITE;
/*!40000 ALTER TABLE `purch1` DISABLE KEYS */;
/*!40000 ALTER TABLE `purch1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_purch1 BEFORE UPDATE ON purch1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_purch1 AFTER UPDATE ON purch1 FOR EACH ROW
BEGIN
DECLARE restocked BOOL DEFAULT NOT (NEW.stock, NEW.stock1) <=> (OLD.stock, OLD.stock1);
DECLARE resized BOOL DEFAULT NOT (NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.short_qnt, NEW.l_qnt)
<=> (OLD.quantity, OLD.free, OLD.deal, OLD.boxsize, OLD.short_qnt, OLD.l_qnt);
IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
IF restocked OR NOT (NEW.item_code, NEW.casesize, NEW.not_ef_stk)
<=> (OLD.item_code, OLD.casesize, OLD.not_ef_stk) THEN
IF OLD.not_ef_stk <> 'Y' THEN
CALL post_remainder('-', 'A', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize);
END IF;
IF NEW.not_ef_stk <> 'Y' THEN
CALL post_remainder('+', 'A', NEW.item_code, NEW.stock, NEW.stock1, NEW.casesize);
END IF;
END IF;
IF resized AND restocked THEN
UPDATE bpurch1 SET stock = NEW.stock, stock1 = NEW.stock1, quantity = NEW.quantity, free = NEW.free,
deal = NEW.deal, boxsize = NEW.boxsize, short_qnt = NEW.short_qnt,
l_qnt = NEW.l_qnt
WHERE p_rec_no = NEW.p_rec_no;
ELSEIF restocked THEN
UPDATE bpurch1 SET stock = NEW.stock, stock1 = NEW.stock1 WHERE p_rec_no = NEW.p_rec_no;
ELSEIF resized AND NEW.not_ef_stk <> 'Y' THEN
CALL update_stock(NEW.item_code, OLD.quantity, OLD.free, OLD.deal, OLD.boxsize, NEW.casesize,
OLD.short_qnt, OLD.l_qnt, '', '-', 'A', 0, '');
CALL update_stock(NEW.item_code, NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.casesize,
NEW.short_qnt, NEW.l_qnt, '', '+', 'A', 0, '');
END IF;
END IF;
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_purch1 BEFORE DELETE ON purch1 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('purch1', 'P_REC_NO', OLD.P_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_purch1 AFTER DELETE ON purch1 FOR EACH ROW
BEGIN
IF OLD.not_ef_stk <> 'Y' THEN
CALL post_remainder('-', 'A', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize);
END IF;
DELETE FROM narration WHERE s_no = OLD.p_rec_no AND ent_type IN ('P3', 'P1');
DELETE FROM purch2 WHERE p_rec_no = OLD.p_rec_no AND ent_type IN ('P', '2', 'K');
DELETE FROM bpurch1 WHERE p_rec_no = OLD.p_rec_no;
DELETE FROM vat_eff WHERE sorc_rec = OLD.p_rec_no AND data_type = 'P';
DELETE FROM stk_eff WHERE p_rec_no = OLD.p_rec_no;
UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = OLD.p_rec_no;
DELETE FROM purch4 WHERE p_rec_no = OLD.p_rec_no;
DELETE FROM purch_jewel WHERE p_rec_no = OLD.p_rec_no AND rec_type = 'P';
DELETE FROM bilty WHERE p_rec_no = OLD.p_rec_no;
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `purch2`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `purch2` (
  `pp_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `ent_type` char(1) NOT NULL DEFAULT '',
  `l_y_code` int(11) NOT NULL DEFAULT 0,
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `serial_no` varchar(50) NOT NULL DEFAULT '',
  `serial_no1` varchar(30) NOT NULL DEFAULT '',
  `serial_no2` varchar(30) NOT NULL DEFAULT '',
  `serial_no3` varchar(30) NOT NULL DEFAULT '',
  `serial_no4` varchar(30) NOT NULL DEFAULT '',
  `stock` char(1) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`pp_rec_no`),
  KEY `ENT_TYPE` (`ent_type`),
  KEY `PP_REC_NO` (`pp_rec_no`),
  KEY `P_REC_NO` (`p_rec_no`),
  KEY `SERIAL_NO` (`serial_no`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `purch2` WRITE;
/*!40000 ALTER TABLE `purch2` DISABLE KEYS */;
/*!40000 ALTER TABLE `purch2` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_purch2 BEFORE UPDATE ON purch2 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_purch2 BEFORE DELETE ON purch2 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('purch2', 'PP_REC_NO', OLD.PP_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `purch3`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `purch3` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `pack_code` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`),
  KEY `P_REC_NO` (`p_rec_no`),
  KEY `PACK_CODE` (`pack_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `purch3` WRITE;
/*!40000 ALTER TABLE `purch3` DISABLE KEYS */;
/*!40000 ALTER TABLE `purch3` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `purch4`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `purch4` (
  `idpurch4` int(11) NOT NULL AUTO_INCREMENT,
  `idprod_pack` int(11) NOT NULL DEFAULT 0,
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `stock` decimal(15,3) NOT NULL DEFAULT 0.000,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idpurch4`),
  KEY `P_REC_NO` (`p_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `purch4` WRITE;
/*!40000 ALTER TABLE `purch4` DISABLE KEYS */;
/*!40000 ALTER TABLE `purch4` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER ins_purch4 AFTER INSERT ON purch4 FOR EACH ROW
UPDATE prod_pack SET stock = stock + NEW.quantity WHERE idprod_pack = NEW.idprod_pack 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_purch4 BEFORE UPDATE ON purch4 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_purch4 AFTER UPDATE ON purch4 FOR EACH ROW
IF NOT NEW.quantity <=> OLD.quantity THEN
UPDATE prod_pack SET stock = stock - OLD.quantity WHERE idprod_pack = OLD.idprod_pack;
UPDATE prod_pack SET stock = stock + NEW.quantity WHERE idprod_pack = NEW.idprod_pack;
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_purch4 BEFORE DELETE ON purch4 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('purch4', 'idpurch4', OLD.idpurch4) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_purch4 AFTER DELETE ON purch4 FOR EACH ROW
UPDATE prod_pack SET stock = stock - OLD.quantity WHERE idprod_pack = OLD.idprod_pack 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `purch_jewel`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `purch_jewel` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `barcode` varchar(30) NOT NULL DEFAULT '',
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `rec_type` char(1) NOT NULL DEFAULT '',
  PRIMARY KEY (`auto_id`),
  KEY `P_REC_NO` (`p_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `purch_jewel` WRITE;
/*!40000 ALTER TABLE `purch_jewel` DISABLE KEYS */;
/*!40000 ALTER TABLE `purch_jewel` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `purchase`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `purchase` (
  `pno` int(11) NOT NULL AUTO_INCREMENT,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `invno` varchar(30) NOT NULL DEFAULT '',
  `invsedt` char(8) NOT NULL DEFAULT '',
  `invrcvdt` char(8) NOT NULL DEFAULT '',
  `invval` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cash` decimal(14,2) NOT NULL DEFAULT 0.00,
  `paid_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `inv_stat` char(1) NOT NULL DEFAULT '',
  `br_code` int(11) NOT NULL DEFAULT 0,
  `calcode` char(1) NOT NULL DEFAULT '',
  `carrier_cd` int(11) NOT NULL DEFAULT 0,
  `cash_dis` decimal(9,3) NOT NULL DEFAULT 0.000,
  `cdper_on_prdamt` char(1) NOT NULL DEFAULT '',
  `chaldate` char(8) NOT NULL DEFAULT '',
  `chalno` varchar(30) NOT NULL DEFAULT '',
  `chq_dd_no` varchar(30) NOT NULL DEFAULT '',
  `cntrl_box` char(1) NOT NULL DEFAULT '',
  `cs_dis_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `cs_dis_on` decimal(14,2) NOT NULL DEFAULT 0.00,
  `dis_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `due_date` char(8) NOT NULL DEFAULT '',
  `exp_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `inv_type` char(1) NOT NULL DEFAULT '',
  `is_gst` char(1) NOT NULL DEFAULT '',
  `less` decimal(14,2) NOT NULL DEFAULT 0.00,
  `lr_date` char(8) NOT NULL DEFAULT '',
  `lr_given` char(1) NOT NULL DEFAULT '',
  `lr_no` varchar(30) NOT NULL DEFAULT '',
  `no_of_case` varchar(20) NOT NULL DEFAULT '',
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `prd_val1` decimal(14,2) NOT NULL DEFAULT 0.00,
  `prd_val2` decimal(14,2) NOT NULL DEFAULT 0.00,
  `prd_val3` decimal(14,2) NOT NULL DEFAULT 0.00,
  `pur_type` char(1) NOT NULL DEFAULT '',
  `rd_per_no` varchar(20) NOT NULL DEFAULT '',
  `rnd_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `seller_code` int(11) NOT NULL DEFAULT 0,
  `tax1` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tax2` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tax3` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `taxtype` char(1) NOT NULL DEFAULT '',
  `tcs_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tcs_per` decimal(9,3) NOT NULL DEFAULT 0.000,
  `topay_paid` char(1) NOT NULL DEFAULT '',
  `totval` decimal(14,2) NOT NULL DEFAULT 0.00,
  `vat_ic` char(1) NOT NULL DEFAULT '',
  `vat_on` char(1) NOT NULL DEFAULT '',
  `vat_on_fr` char(1) NOT NULL DEFAULT '',
  `vehicle_no` varchar(20) NOT NULL DEFAULT '',
  `vno` int(11) NOT NULL DEFAULT 0,
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`pno`),
  KEY `PNO` (`pno`),
  KEY `VNO` (`vno`),
  KEY `LEDCODE` (`ledcode`),
  KEY `PUR_TYPE` (`pur_type`),
  KEY `INVSEDT` (`invsedt`),
  KEY `INVRCVDT` (`invrcvdt`),
  KEY `INV_TYPE` (`inv_type`),
  KEY `DUE_DATE` (`due_date`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `purchase` WRITE;
/*!40000 ALTER TABLE `purchase` DISABLE KEYS */;
/*!40000 ALTER TABLE `purchase` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER insert_purchase AFTER INSERT ON purchase FOR EACH ROW
CALL post_purchase(1, NEW.inv_stat, NEW.ledcode, NEW.invval, NEW.cash) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_purchase BEFORE UPDATE ON purchase FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_purchase AFTER UPDATE ON purchase FOR EACH ROW
IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
CALL post_purchase(-1, OLD.inv_stat, OLD.ledcode, OLD.invval, OLD.cash);
CALL post_purchase(1, NEW.inv_stat, NEW.ledcode, NEW.invval, NEW.cash);
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_purchase BEFORE DELETE ON purchase FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('purchase', 'PNO', OLD.PNO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_purchase AFTER DELETE ON purchase FOR EACH ROW
BEGIN
DECLARE second_voucher INT DEFAULT (SELECT vno1 FROM rev_charge WHERE pno = OLD.pno ORDER BY idrc LIMIT 1);
CALL post_purchase(-1, OLD.inv_stat, OLD.ledcode, OLD.invval, OLD.cash);
DELETE FROM vouchar WHERE vno = OLD.vno AND from_other = 'P';
IF second_voucher <> 0 THEN
DELETE FROM vouchar WHERE vno = second_voucher AND from_other = 'P';
END IF;
DELETE FROM bpurchase WHERE pno = OLD.pno;
DELETE FROM return1 WHERE order_no = OLD.pno AND salepur = 'K';
DELETE FROM purch1 WHERE pno = OLD.pno;
DELETE FROM bpurch1 WHERE pno = OLD.pno;
DELETE FROM rev_charge WHERE pno = OLD.pno;
DELETE FROM oth_info WHERE src_rec_no = OLD.pno AND src_type = 'P';
DELETE FROM narration WHERE s_no = OLD.pno AND ent_type = 'PU';
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `pymt_mode`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `pymt_mode` (
  `pid` int(11) NOT NULL AUTO_INCREMENT,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `bank_name` varchar(50) NOT NULL DEFAULT '',
  `card_no` varchar(30) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `order_no` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`pid`),
  KEY `ORDER_NO` (`order_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `pymt_mode` WRITE;
/*!40000 ALTER TABLE `pymt_mode` DISABLE KEYS */;
/*!40000 ALTER TABLE `pymt_mode` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_pymt_mode BEFORE UPDATE ON pymt_mode FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_pymt_mode BEFORE DELETE ON pymt_mode FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('pymt_mode', 'pid', OLD.pid) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `quotation`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `quotation` (
  `qid` int(11) NOT NULL AUTO_INCREMENT,
  `city` varchar(50) NOT NULL DEFAULT '',
  `cmnt1` varchar(150) NOT NULL DEFAULT '',
  `cmnt2` varchar(150) NOT NULL DEFAULT '',
  `cmnt3` varchar(150) NOT NULL DEFAULT '',
  `cmnt4` varchar(150) NOT NULL DEFAULT '',
  `cmnt5` varchar(150) NOT NULL DEFAULT '',
  `date` char(8) NOT NULL DEFAULT '',
  `email` varchar(100) NOT NULL DEFAULT '',
  `flat` varchar(50) NOT NULL DEFAULT '',
  `fname` varchar(100) NOT NULL DEFAULT '',
  `hypo_code` int(11) NOT NULL DEFAULT 0,
  `landmark` varchar(50) NOT NULL DEFAULT '',
  `mobile` varchar(20) NOT NULL DEFAULT '',
  `panchayat` varchar(50) NOT NULL DEFAULT '',
  `party` varchar(100) NOT NULL DEFAULT '',
  `pin` varchar(20) NOT NULL DEFAULT '',
  `post` varchar(50) NOT NULL DEFAULT '',
  `price1` decimal(14,2) NOT NULL DEFAULT 0.00,
  `price2` decimal(14,2) NOT NULL DEFAULT 0.00,
  `price3` decimal(14,2) NOT NULL DEFAULT 0.00,
  `price4` decimal(14,2) NOT NULL DEFAULT 0.00,
  `price5` decimal(14,2) NOT NULL DEFAULT 0.00,
  `qcmnt1` varchar(150) NOT NULL DEFAULT '',
  `qcmnt2` varchar(150) NOT NULL DEFAULT '',
  `qcmnt3` varchar(150) NOT NULL DEFAULT '',
  `qcmnt4` varchar(150) NOT NULL DEFAULT '',
  `qcmnt5` varchar(150) NOT NULL DEFAULT '',
  `qcmnt6` varchar(150) NOT NULL DEFAULT '',
  `qcmnt7` varchar(150) NOT NULL DEFAULT '',
  `qcmnt8` varchar(150) NOT NULL DEFAULT '',
  `qnt1` decimal(15,3) NOT NULL DEFAULT 0.000,
  `qnt2` decimal(15,3) NOT NULL DEFAULT 0.000,
  `qnt3` decimal(15,3) NOT NULL DEFAULT 0.000,
  `qnt4` decimal(15,3) NOT NULL DEFAULT 0.000,
  `qnt5` decimal(15,3) NOT NULL DEFAULT 0.000,
  `ref_no` varchar(20) NOT NULL DEFAULT '',
  `street` varchar(50) NOT NULL DEFAULT '',
  `thana` varchar(50) NOT NULL DEFAULT '',
  `tola` varchar(50) NOT NULL DEFAULT '',
  `village` varchar(50) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`qid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `quotation` WRITE;
/*!40000 ALTER TABLE `quotation` DISABLE KEYS */;
/*!40000 ALTER TABLE `quotation` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_quotation BEFORE UPDATE ON quotation FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_quotation BEFORE DELETE ON quotation FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('quotation', 'QID', OLD.QID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `rct_det`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rct_det` (
  `rct_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `vrec_type` char(1) NOT NULL DEFAULT '',
  `v_rec_no` int(11) NOT NULL DEFAULT 0,
  `sorc_type` char(1) NOT NULL DEFAULT '',
  `sorc_rec` int(11) NOT NULL DEFAULT 0,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `ob_paid` decimal(14,2) NOT NULL DEFAULT 0.00,
  `old_sorc` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`rct_rec_no`),
  KEY `SORC_REC` (`sorc_rec`),
  KEY `V_REC_NO` (`v_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rct_det` WRITE;
/*!40000 ALTER TABLE `rct_det` DISABLE KEYS */;
/*!40000 ALTER TABLE `rct_det` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_rct_det BEFORE UPDATE ON rct_det FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_rct_det BEFORE DELETE ON rct_det FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('rct_det', 'RCT_REC_NO', OLD.RCT_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `return1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `return1` (
  `return_no` int(11) NOT NULL AUTO_INCREMENT,
  `salepur` char(1) NOT NULL DEFAULT '',
  `credit_nt` int(11) NOT NULL DEFAULT 0,
  `date` char(8) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `against` int(11) NOT NULL DEFAULT 0,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `status` char(1) NOT NULL DEFAULT '',
  `add_less` decimal(14,2) NOT NULL DEFAULT 0.00,
  `adj_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `br_code` int(11) NOT NULL DEFAULT 0,
  `case_eff` char(1) NOT NULL DEFAULT '',
  `cash_dis` decimal(8,2) NOT NULL DEFAULT 0.00,
  `claim_ac` int(11) NOT NULL DEFAULT 0,
  `cn_date` char(8) NOT NULL DEFAULT '',
  `cn_no` int(11) NOT NULL DEFAULT 0,
  `doc_date` char(8) NOT NULL DEFAULT '',
  `doc_no` varchar(16) NOT NULL DEFAULT '',
  `eff_ac` char(1) NOT NULL DEFAULT '',
  `eff_amount` char(1) NOT NULL DEFAULT '',
  `eff_tax_ac` char(1) NOT NULL DEFAULT '',
  `is_gst` char(1) NOT NULL DEFAULT '',
  `mr_code` int(11) NOT NULL DEFAULT 0,
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `order_no` int(11) NOT NULL DEFAULT 0,
  `out_state` char(1) NOT NULL DEFAULT '',
  `ref_no` varchar(16) NOT NULL DEFAULT '',
  `reg_unreg` char(1) NOT NULL DEFAULT '',
  `retail` char(1) NOT NULL DEFAULT '',
  `rnd_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `rounded` char(1) NOT NULL DEFAULT '',
  `ser_chr` decimal(14,2) NOT NULL DEFAULT 0.00,
  `ser_code` int(11) NOT NULL DEFAULT 0,
  `sno` int(11) NOT NULL DEFAULT 0,
  `tax` decimal(8,2) NOT NULL DEFAULT 0.00,
  `tax_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `tcs_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `vat_on` char(1) NOT NULL DEFAULT '',
  `vat_on_fr` char(1) NOT NULL DEFAULT '',
  `vno` int(11) NOT NULL DEFAULT 0,
  `with_bill` char(1) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`return_no`),
  KEY `RETURN_NO` (`return_no`),
  KEY `ORDER_NO` (`order_no`),
  KEY `SALEPUR` (`salepur`),
  KEY `RETAIL` (`retail`),
  KEY `DATE` (`date`),
  KEY `LEDCODE` (`ledcode`),
  KEY `VAT_ON` (`vat_on`),
  KEY `CN_DATE` (`cn_date`),
  KEY `CREDIT_NT` (`credit_nt`),
  KEY `SER_CODE` (`ser_code`),
  KEY `STATUS` (`status`),
  KEY `TAG_ID` (`tag_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `return1` WRITE;
/*!40000 ALTER TABLE `return1` DISABLE KEYS */;
/*!40000 ALTER TABLE `return1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_return1 BEFORE UPDATE ON return1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_return1 AFTER UPDATE ON return1 FOR EACH ROW
IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
CALL post_return(-1, OLD.status, OLD.salepur, OLD.credit_nt, OLD.with_bill, OLD.ledcode, OLD.against,
OLD.amount, OLD.tax_amt, OLD.add_less, OLD.eff_amount, OLD.eff_tax_ac);
CALL post_return(1, NEW.status, NEW.salepur, NEW.credit_nt, NEW.with_bill, NEW.ledcode, NEW.against,
NEW.amount, NEW.tax_amt, NEW.add_less, NEW.eff_amount, NEW.eff_tax_ac);
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_return1 BEFORE DELETE ON return1 FOR EACH ROW
BEGIN
CALL post_return(-1, OLD.status, OLD.salepur, OLD.credit_nt, OLD.with_bill, OLD.ledcode, OLD.against,
OLD.amount, OLD.tax_amt, OLD.add_less, OLD.eff_amount, OLD.eff_tax_ac);
DELETE FROM tcs_dn WHERE return_no = OLD.return_no;
DELETE FROM return2 WHERE return_no = OLD.return_no;
DELETE FROM narration WHERE s_no = OLD.return_no AND ent_type IN ('RT', 'CN');
DELETE FROM oth_info WHERE src_rec_no = OLD.return_no AND src_type = 'R'
AND ent_type NOT IN ('SLSC', 'SLSR', 'SLOT', 'VEHI');
INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('return1', 'RETURN_NO', OLD.return_no);
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `return2`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `return2` (
  `rt_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `return_no` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `salepur` char(1) NOT NULL DEFAULT '',
  `quantity` decimal(15,3) NOT NULL DEFAULT 0.000,
  `free` varchar(20) NOT NULL DEFAULT '',
  `deal` varchar(20) NOT NULL DEFAULT '',
  `rate` varchar(20) NOT NULL DEFAULT '',
  `ad_chr_per_u` varchar(20) NOT NULL DEFAULT '',
  `batch` varchar(30) NOT NULL DEFAULT '',
  `bill_date` char(8) NOT NULL DEFAULT '',
  `bill_no` varchar(30) NOT NULL DEFAULT '',
  `boxsize` int(11) NOT NULL DEFAULT 0,
  `calcode` char(1) NOT NULL DEFAULT '',
  `case_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `casesize` varchar(20) NOT NULL DEFAULT '',
  `casesize3` varchar(20) NOT NULL DEFAULT '',
  `ccode` int(11) NOT NULL DEFAULT 0,
  `cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `cst_amt` varchar(20) NOT NULL DEFAULT '',
  `dis_pr_mth` int(11) NOT NULL DEFAULT 0,
  `disc_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `disc_mth` int(11) NOT NULL DEFAULT 0,
  `disc_per_amt` varchar(20) NOT NULL DEFAULT '',
  `discount` decimal(9,3) NOT NULL DEFAULT 0.000,
  `discount1` decimal(8,2) NOT NULL DEFAULT 0.00,
  `exc_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `exp_dt` varchar(10) NOT NULL DEFAULT '',
  `godown_no` int(11) NOT NULL DEFAULT 0,
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `ic` decimal(8,2) NOT NULL DEFAULT 0.00,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `incl_tax` char(1) NOT NULL DEFAULT '',
  `inv_date` char(8) NOT NULL DEFAULT '',
  `inv_no` varchar(30) NOT NULL DEFAULT '',
  `is_gst` char(1) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `mrp` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `not_ef_stk` char(1) NOT NULL DEFAULT '',
  `not_to_stl` char(1) NOT NULL DEFAULT '',
  `org_qnt` decimal(15,3) NOT NULL DEFAULT 0.000,
  `oth_charge` decimal(14,2) NOT NULL DEFAULT 0.00,
  `oth_chr_am` varchar(20) NOT NULL DEFAULT '',
  `oth_chr_pr` varchar(20) NOT NULL DEFAULT '',
  `p_bst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `p_calcode` varchar(20) NOT NULL DEFAULT '',
  `p_cst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `p_disc` decimal(8,2) NOT NULL DEFAULT 0.00,
  `p_exc_rate` decimal(15,3) NOT NULL DEFAULT 0.000,
  `p_freedeal` varchar(30) NOT NULL DEFAULT '',
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `pr_vat_on` char(1) NOT NULL DEFAULT '',
  `prd_amt` varchar(20) NOT NULL DEFAULT '',
  `ptax_o_fre` char(1) NOT NULL DEFAULT '',
  `pur_price` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `pvat_on` char(1) NOT NULL DEFAULT '',
  `qnt_unit` char(1) NOT NULL DEFAULT '',
  `rate_of` char(1) NOT NULL DEFAULT '',
  `reason` varchar(100) NOT NULL DEFAULT '',
  `scm_amt` varchar(20) NOT NULL DEFAULT '',
  `sell_rate` decimal(16,4) NOT NULL DEFAULT 0.0000,
  `settled` char(1) NOT NULL DEFAULT '',
  `sp_rec_no` int(11) NOT NULL DEFAULT 0,
  `tax_in_rt` char(1) NOT NULL DEFAULT '',
  `tax_o_free` char(1) NOT NULL DEFAULT '',
  `vat_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `vat_eff` varchar(20) NOT NULL DEFAULT '',
  `vat_on` char(1) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`rt_rec_no`),
  KEY `RETURN_NO` (`return_no`),
  KEY `SP_REC_NO` (`sp_rec_no`),
  KEY `P_REC_NO` (`p_rec_no`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `NOT_EF_STK` (`not_ef_stk`),
  KEY `VAT_ON` (`vat_on`),
  KEY `TAG_ID` (`tag_id`),
  KEY `RT_REC_NO` (`rt_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `return2` WRITE;
/*!40000 ALTER TABLE `return2` DISABLE KEYS */;
/*!40000 ALTER TABLE `return2` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_return2 BEFORE UPDATE ON return2 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_return2 BEFORE DELETE ON return2 FOR EACH ROW
BEGIN
DECLARE taken_back DECIMAL(20,4) DEFAULT (
SELECT quantity + free_packs(free, deal) FROM purch1 WHERE p_rec_no = OLD.p_rec_no);
DELETE FROM c_order3 WHERE s_rec_no = OLD.rt_rec_no AND rec_type = 'R';
IF OLD.p_rec_no > 0 THEN
UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = OLD.p_rec_no;
UPDATE batch_stock SET rcvd_qnt = rcvd_qnt - COALESCE(taken_back, 0)
WHERE item_code = OLD.item_code AND batch = OLD.batch AND mrp = OLD.mrp;
END IF;
DELETE FROM narration WHERE s_no = OLD.rt_rec_no AND ent_type = 'BS';
DELETE FROM purch1 WHERE p_rec_no = OLD.p_rec_no;
DELETE FROM oth_info WHERE src_rec_no = OLD.rt_rec_no AND src_type = 'R' AND ent_type = 'SLSC';
DELETE FROM purch2 WHERE p_rec_no = OLD.rt_rec_no AND ent_type = 'R' AND serial_no NOT LIKE '*$%';
CALL release_serials('R', OLD.rt_rec_no);
INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('return2', 'RT_REC_NO', OLD.rt_rec_no);
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `rev_charge`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rev_charge` (
  `idrc` int(11) NOT NULL AUTO_INCREMENT,
  `bdate` char(8) NOT NULL DEFAULT '',
  `invno` varchar(30) NOT NULL DEFAULT '',
  `pno` int(11) NOT NULL DEFAULT 0,
  `vno` int(11) NOT NULL DEFAULT 0,
  `vno1` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idrc`),
  KEY `PNO` (`pno`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rev_charge` WRITE;
/*!40000 ALTER TABLE `rev_charge` DISABLE KEYS */;
/*!40000 ALTER TABLE `rev_charge` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_rev_charge BEFORE UPDATE ON rev_charge FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_rev_charge BEFORE DELETE ON rev_charge FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('rev_charge', 'idrc', OLD.idrc) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_rev_charge AFTER DELETE ON rev_charge FOR EACH ROW
BEGIN
DELETE FROM vouchar WHERE vno = OLD.vno AND from_other = 'R';
IF OLD.vno1 <> 0 THEN
DELETE FROM vouchar WHERE vno = OLD.vno1 AND from_other = 'R';
END IF;
DELETE FROM rev_charge1 WHERE idrc = OLD.idrc;
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `rev_charge1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rev_charge1` (
  `r_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `cgst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `gst` decimal(8,2) NOT NULL DEFAULT 0.00,
  `idrc` int(11) NOT NULL DEFAULT 0,
  `igst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `input_claim` char(1) NOT NULL DEFAULT '',
  `sgst_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `yes_rcm` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`r_rec_no`),
  KEY `IDRC` (`idrc`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rev_charge1` WRITE;
/*!40000 ALTER TABLE `rev_charge1` DISABLE KEYS */;
/*!40000 ALTER TABLE `rev_charge1` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_rev_charge1 BEFORE UPDATE ON rev_charge1 FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_rev_charge1 BEFORE DELETE ON rev_charge1 FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('rev_charge1', 'R_REC_NO', OLD.R_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `rpt_back_color`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rpt_back_color` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `frm_cbook` int(11) NOT NULL DEFAULT 0,
  `frm_in_cbook` int(11) NOT NULL DEFAULT 0,
  `frm_in_pur_reg` int(11) NOT NULL DEFAULT 0,
  `frm_in_sale_reg` int(11) NOT NULL DEFAULT 0,
  `frm_in_tbal` int(11) NOT NULL DEFAULT 0,
  `frm_pur_reg` int(11) NOT NULL DEFAULT 0,
  `frm_sale_reg` int(11) NOT NULL DEFAULT 0,
  `frm_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `frm_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_1_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_2_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_child_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_col1_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_col1_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_col_spc_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_comp_list_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_group_ftr_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_ftr_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_ftr_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_group_hdr_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_hdr_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_hdr_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_td_pl` int(11) NOT NULL DEFAULT 0,
  `grd_line_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_line_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_line_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_line_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_prt_list_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_sel_comp_list_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_prt_list_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_sel_td_pl` int(11) NOT NULL DEFAULT 0,
  `grd_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_td_pl` int(11) NOT NULL DEFAULT 0,
  `input_cbook` int(11) NOT NULL DEFAULT 0,
  `input_pur_reg` int(11) NOT NULL DEFAULT 0,
  `input_sale_reg` int(11) NOT NULL DEFAULT 0,
  `input_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `label_cbook` int(11) NOT NULL DEFAULT 0,
  `label_pur_reg` int(11) NOT NULL DEFAULT 0,
  `label_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `label_tbal` int(11) NOT NULL DEFAULT 0,
  `lbl_hdr` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB AUTO_INCREMENT=2 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rpt_back_color` WRITE;
/*!40000 ALTER TABLE `rpt_back_color` DISABLE KEYS */;
INSERT INTO `rpt_back_color` VALUES
(1,16447477,16447477,16447477,16447477,16447477,16447477,16447477,16447477,16447477,16777215,16579062,16777215,16579062,16579062,16579062,15465215,16777215,15397606,15397606,15397606,16183788,16183788,16183788,15919326,15919326,15919326,15919326,15919326,15919326,14734795,14734795,14734795,14734795,16777215,16777215,16777215,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16441285,16777215,16777215,16777215,13760255,13760255,13760255,13760255,16447477,16447477,16447477,16447477,15919326);
/*!40000 ALTER TABLE `rpt_back_color` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `rpt_fld_order`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rpt_fld_order` (
  `fldid` int(11) NOT NULL AUTO_INCREMENT,
  `caption` varchar(100) NOT NULL DEFAULT '',
  `dec_width` int(11) NOT NULL DEFAULT 0,
  `dvalue` varchar(30) NOT NULL DEFAULT '',
  `fldname` varchar(100) NOT NULL DEFAULT '',
  `order_no` int(11) NOT NULL DEFAULT 0,
  `print_this` char(1) NOT NULL DEFAULT '',
  `prn_caption` varchar(100) NOT NULL DEFAULT '',
  `prn_width` int(11) NOT NULL DEFAULT 0,
  `prog_name` varchar(100) NOT NULL DEFAULT '',
  `type` varchar(2) NOT NULL DEFAULT '',
  PRIMARY KEY (`fldid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rpt_fld_order` WRITE;
/*!40000 ALTER TABLE `rpt_fld_order` DISABLE KEYS */;
/*!40000 ALTER TABLE `rpt_fld_order` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `rpt_fore_color`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rpt_fore_color` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `frm_cbook` int(11) NOT NULL DEFAULT 0,
  `frm_in_cbook` int(11) NOT NULL DEFAULT 0,
  `frm_in_pur_reg` int(11) NOT NULL DEFAULT 0,
  `frm_pur_reg` int(11) NOT NULL DEFAULT 0,
  `frm_sale_reg` int(11) NOT NULL DEFAULT 0,
  `frm_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_1_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_child_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_col_spc_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_comp_list_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_ftr_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_group_ftr_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_ftr_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_ftr_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_group_hdr_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_hdr_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_group_hdr_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_hdr_td_pl` int(11) NOT NULL DEFAULT 0,
  `grd_line_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_line_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_line_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_line_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_line_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_prt_list_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_cbook` int(11) NOT NULL DEFAULT 0,
  `grd_sel_comp_list_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_prt_list_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_pur_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_sale_reg` int(11) NOT NULL DEFAULT 0,
  `grd_sel_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_sel_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_sel_td_pl` int(11) NOT NULL DEFAULT 0,
  `grd_spl_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `grd_tbal` int(11) NOT NULL DEFAULT 0,
  `grd_td_pl` int(11) NOT NULL DEFAULT 0,
  `input_cbook` int(11) NOT NULL DEFAULT 0,
  `input_pur_reg` int(11) NOT NULL DEFAULT 0,
  `input_sale_reg` int(11) NOT NULL DEFAULT 0,
  `input_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `label_cbook` int(11) NOT NULL DEFAULT 0,
  `label_pur_reg` int(11) NOT NULL DEFAULT 0,
  `label_sale_reg` int(11) NOT NULL DEFAULT 0,
  `label_stk_stmt` int(11) NOT NULL DEFAULT 0,
  `label_tbal` int(11) NOT NULL DEFAULT 0,
  `lbl_hdr` int(11) NOT NULL DEFAULT 0,
  `trd_line` int(11) NOT NULL DEFAULT 0,
  `trd_sec` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB AUTO_INCREMENT=2 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rpt_fore_color` WRITE;
/*!40000 ALTER TABLE `rpt_fore_color` DISABLE KEYS */;
INSERT INTO `rpt_fore_color` VALUES
(1,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,5916471,6502930,2826519,4869899,4869899,4869899,4869899,6502930,6502930,6502930,6502930,6502930,6502930,6502930,6502930,6502930,14734795,14734795,14734795,14734795,14734795,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,2826519,1580428,2826519,2826519,2826519,2826519,2826519,2826519,2826519,5916471,5916471,5916471,5916471,5916471,6502930,6502930,4869899);
/*!40000 ALTER TABLE `rpt_fore_color` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `rt_slab`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rt_slab` (
  `rrec_no` int(11) NOT NULL AUTO_INCREMENT,
  `bill_icode` int(11) NOT NULL DEFAULT 0,
  `date` char(8) NOT NULL DEFAULT '',
  `ent_type` char(1) NOT NULL DEFAULT '',
  `item_code` int(11) NOT NULL DEFAULT 0,
  `to_date` char(8) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`rrec_no`),
  KEY `ENT_TYPE` (`ent_type`),
  KEY `ITEM_CODE` (`item_code`),
  KEY `BILL_ICODE` (`bill_icode`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rt_slab` WRITE;
/*!40000 ALTER TABLE `rt_slab` DISABLE KEYS */;
/*!40000 ALTER TABLE `rt_slab` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_rt_slab BEFORE UPDATE ON rt_slab FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_rt_slab BEFORE DELETE ON rt_slab FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('rt_slab', 'RREC_NO', OLD.RREC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `rtl_sale`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `rtl_sale` (
  `order_no` int(11) NOT NULL DEFAULT 0,
  `ac_eff` int(11) NOT NULL DEFAULT 0,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`order_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `rtl_sale` WRITE;
/*!40000 ALTER TABLE `rtl_sale` DISABLE KEYS */;
/*!40000 ALTER TABLE `rtl_sale` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_rtl_sale BEFORE UPDATE ON rtl_sale FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_rtl_sale BEFORE DELETE ON rtl_sale FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('rtl_sale', 'order_no', OLD.order_no) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `ship_adr`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `ship_adr` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `address1` varchar(100) NOT NULL DEFAULT '',
  `address2` varchar(100) NOT NULL DEFAULT '',
  `address3` varchar(100) NOT NULL DEFAULT '',
  `firm_name` varchar(100) NOT NULL DEFAULT '',
  `gstin` varchar(20) NOT NULL DEFAULT '',
  `mobile` varchar(20) NOT NULL DEFAULT '',
  `sorc_rec` int(11) NOT NULL DEFAULT 0,
  `sorc_type` char(1) NOT NULL DEFAULT '',
  PRIMARY KEY (`auto_id`),
  KEY `SORC_REC` (`sorc_rec`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `ship_adr` WRITE;
/*!40000 ALTER TABLE `ship_adr` DISABLE KEYS */;
/*!40000 ALTER TABLE `ship_adr` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `ship_bill`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `ship_bill` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `ship_bill` WRITE;
/*!40000 ALTER TABLE `ship_bill` DISABLE KEYS */;
/*!40000 ALTER TABLE `ship_bill` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_ship_bill BEFORE UPDATE ON ship_bill FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_ship_bill BEFORE DELETE ON ship_bill FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('ship_bill', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `shortage`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `shortage` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `ITEM_CODE` (`item_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `shortage` WRITE;
/*!40000 ALTER TABLE `shortage` DISABLE KEYS */;
/*!40000 ALTER TABLE `shortage` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_shortage BEFORE UPDATE ON shortage FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_shortage BEFORE DELETE ON shortage FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('shortage', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `sk_al_db`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `sk_al_db` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `sk_al_db` WRITE;
/*!40000 ALTER TABLE `sk_al_db` DISABLE KEYS */;
/*!40000 ALTER TABLE `sk_al_db` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `sk_del_d`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `sk_del_d` (
  `sk_deli_no` int(11) NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`sk_deli_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `sk_del_d` WRITE;
/*!40000 ALTER TABLE `sk_del_d` DISABLE KEYS */;
/*!40000 ALTER TABLE `sk_del_d` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `sl_cert`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `sl_cert` (
  `order_no` int(11) NOT NULL AUTO_INCREMENT,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`order_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `sl_cert` WRITE;
/*!40000 ALTER TABLE `sl_cert` DISABLE KEYS */;
/*!40000 ALTER TABLE `sl_cert` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_sl_cert BEFORE UPDATE ON sl_cert FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_sl_cert BEFORE DELETE ON sl_cert FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('sl_cert', 'ORDER_NO', OLD.ORDER_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `sl_type`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `sl_type` (
  `ser_code` int(11) NOT NULL AUTO_INCREMENT,
  `bill_no1` int(11) NOT NULL DEFAULT 0,
  `bill_no2` int(11) NOT NULL DEFAULT 0,
  `bill_no3` int(11) NOT NULL DEFAULT 0,
  `bill_no4` int(11) NOT NULL DEFAULT 0,
  `curr1_bill` int(11) NOT NULL DEFAULT 0,
  `curr2_bill` int(11) NOT NULL DEFAULT 0,
  `curr3_bill` int(11) NOT NULL DEFAULT 0,
  `curr4_bill` int(11) NOT NULL DEFAULT 0,
  `item_code` varchar(5000) NOT NULL DEFAULT '',
  `mrp_format` varchar(30) NOT NULL DEFAULT '',
  `rtl_format` varchar(30) NOT NULL DEFAULT '',
  `sec_grp` varchar(5000) NOT NULL DEFAULT '',
  `ser_name` varchar(4) NOT NULL DEFAULT '',
  `tax_format` varchar(30) NOT NULL DEFAULT '',
  `tf_format` varchar(30) NOT NULL DEFAULT '',
  `topline` varchar(150) NOT NULL DEFAULT '',
  `tag_id` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`ser_code`),
  KEY `SER_CODE` (`ser_code`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `sl_type` WRITE;
/*!40000 ALTER TABLE `sl_type` DISABLE KEYS */;
/*!40000 ALTER TABLE `sl_type` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_sl_type BEFORE UPDATE ON sl_type FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_sl_type BEFORE DELETE ON sl_type FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('sl_type', 'SER_CODE', OLD.SER_CODE) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `smslist`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `smslist` (
  `smsid` int(11) NOT NULL AUTO_INCREMENT,
  `is_active` char(1) NOT NULL DEFAULT '',
  `smstext` varchar(5000) NOT NULL DEFAULT '',
  `smstype` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`smsid`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `smslist` WRITE;
/*!40000 ALTER TABLE `smslist` DISABLE KEYS */;
/*!40000 ALTER TABLE `smslist` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_smslist BEFORE UPDATE ON smslist FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_smslist BEFORE DELETE ON smslist FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('smslist', 'SMSID', OLD.SMSID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `state`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `state` (
  `idstate` int(11) NOT NULL AUTO_INCREMENT,
  `statename` varchar(100) NOT NULL DEFAULT '',
  `tax_cd` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idstate`)
) ENGINE=InnoDB AUTO_INCREMENT=98 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `state` WRITE;
/*!40000 ALTER TABLE `state` DISABLE KEYS */;
INSERT INTO `state` VALUES
(1,'JAMMU AND KASHMIR',1,NULL),
(2,'HIMACHAL PRADESH',2,NULL),
(3,'PUNJAB',3,NULL),
(4,'CHANDIGARH',4,NULL),
(5,'UTTARAKHAND',5,NULL),
(6,'HARYANA',6,NULL),
(7,'DELHI',7,NULL),
(8,'RAJASTHAN',8,NULL),
(9,'UTTAR PRADESH',9,NULL),
(10,'BIHAR',10,NULL),
(11,'SIKKIM',11,NULL),
(12,'ARUNACHAL PRADESH',12,NULL),
(13,'NAGALAND',13,NULL),
(14,'MANIPUR',14,NULL),
(15,'MIZORAM',15,NULL),
(16,'TRIPURA',16,NULL),
(17,'MEGHALAYA',17,NULL),
(18,'ASSAM',18,NULL),
(19,'WEST BENGAL',19,NULL),
(20,'JHARKHAND',20,NULL),
(21,'ODISHA',21,NULL),
(22,'CHHATTISGARH',22,NULL),
(23,'MADHYA PRADESH',23,NULL),
(24,'GUJARAT',24,NULL),
(26,'DADRA AND NAGAR HAVELI AND DAMAN AND DIU',26,NULL),
(27,'MAHARASHTRA',27,NULL),
(29,'KARNATAKA',29,NULL),
(30,'GOA',30,NULL),
(31,'LAKSHADWEEP',31,NULL),
(32,'KERALA',32,NULL),
(33,'TAMIL NADU',33,NULL),
(34,'PUDUCHERRY',34,NULL),
(35,'ANDAMAN AND NICOBAR ISLANDS',35,NULL),
(36,'TELANGANA',36,NULL),
(37,'ANDHRA PRADESH',37,NULL),
(38,'LADAKH',38,NULL),
(97,'OTHER TERRITORY',97,NULL);
/*!40000 ALTER TABLE `state` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_state BEFORE UPDATE ON state FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_state BEFORE DELETE ON state FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('state', 'idstate', OLD.idstate) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `stk_eff`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `stk_eff` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `P_REC_NO` (`p_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `stk_eff` WRITE;
/*!40000 ALTER TABLE `stk_eff` DISABLE KEYS */;
/*!40000 ALTER TABLE `stk_eff` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_stk_eff BEFORE UPDATE ON stk_eff FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_stk_eff BEFORE DELETE ON stk_eff FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('stk_eff', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `stock_issue`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `stock_issue` (
  `idsi` int(11) NOT NULL AUTO_INCREMENT,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idsi`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `stock_issue` WRITE;
/*!40000 ALTER TABLE `stock_issue` DISABLE KEYS */;
/*!40000 ALTER TABLE `stock_issue` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_stock_issue BEFORE UPDATE ON stock_issue FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_stock_issue BEFORE DELETE ON stock_issue FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('stock_issue', 'idsi', OLD.idsi) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `stockedit`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `stockedit` (
  `idstockedit` int(11) NOT NULL AUTO_INCREMENT,
  `change_by` decimal(15,3) NOT NULL DEFAULT 0.000,
  `sp_rec_no` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`idstockedit`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `stockedit` WRITE;
/*!40000 ALTER TABLE `stockedit` DISABLE KEYS */;
/*!40000 ALTER TABLE `stockedit` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_stockedit BEFORE UPDATE ON stockedit FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_stockedit BEFORE DELETE ON stockedit FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('stockedit', 'idstockedit', OLD.idstockedit) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER stockedit_AFTER_DELETE AFTER DELETE ON stockedit FOR EACH ROW
IF OLD.change_by > 0 THEN
UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = OLD.sp_rec_no;
DELETE FROM purch1 WHERE p_rec_no = OLD.sp_rec_no;
DELETE FROM bpurch1 WHERE p_rec_no = OLD.sp_rec_no;
ELSE
DELETE FROM c_order1 WHERE s_rec_no = OLD.sp_rec_no;
DELETE FROM bsales1 WHERE s_rec_no = OLD.sp_rec_no;
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `t_group`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `t_group` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `group_code` varchar(6) NOT NULL DEFAULT '',
  `group_name` varchar(40) NOT NULL DEFAULT '',
  `under` varchar(6) NOT NULL DEFAULT '',
  `org_group` varchar(6) NOT NULL DEFAULT '',
  `depth` int(11) NOT NULL DEFAULT 0,
  `ent_type` char(1) NOT NULL DEFAULT '',
  `copied` char(1) NOT NULL DEFAULT '',
  `cramt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `dbamt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `final_cr` decimal(14,2) NOT NULL DEFAULT 0.00,
  `final_db` decimal(14,2) NOT NULL DEFAULT 0.00,
  `l_y_code` varchar(6) NOT NULL DEFAULT '',
  `opcr` decimal(14,2) NOT NULL DEFAULT 0.00,
  `opdb` decimal(14,2) NOT NULL DEFAULT 0.00,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`)
) ENGINE=InnoDB AUTO_INCREMENT=24 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `t_group` WRITE;
/*!40000 ALTER TABLE `t_group` DISABLE KEYS */;
INSERT INTO `t_group` VALUES
(1,'11','BANK ACCOUNTS','','11',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(2,'12','BANK OVERDRAFTS','','12',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(3,'13','CAPITAL ACCOUNT','','13',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(4,'14','CASH IN HAND','','14',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(5,'15','CURRENT ASSETS','','15',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(6,'16','CURRENT LIABILITIES','','16',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(7,'17','DEPOSITS & ADVANCES','','17',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(8,'18','DUTIES & TAXES','','18',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(9,'19','DIRECT EXPENSES','','19',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(10,'20','INDIRECT EXPENSES','','20',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(11,'21','FIXED ASSETS','','21',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(12,'22','INCOME','','22',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(13,'23','INVESTMENTS','','23',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(14,'24','DEFERRED EXPENSES','','24',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(15,'25','RESERVES & SURPLUS','','25',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(16,'26','MANUFACTURING EXPENSES','','26',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(17,'27','PROFIT & LOSS','','27',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(18,'28','PURCHASE ACCOUNTS','','28',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(19,'29','SALES ACCOUNTS','','29',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(20,'30','STOCK IN HAND','','30',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(21,'31','SUNDRY CREDITORS','','31',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(22,'32','SUNDRY DEBTORS','','32',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL),
(23,'33','LOANS','','33',0,'','',0.00,0.00,0.00,0.00,'',0.00,0.00,NULL);
/*!40000 ALTER TABLE `t_group` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_t_group BEFORE UPDATE ON t_group FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_t_group BEFORE DELETE ON t_group FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('t_group', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `tank`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tank` (
  `tank_no` int(11) NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`tank_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tank` WRITE;
/*!40000 ALTER TABLE `tank` DISABLE KEYS */;
/*!40000 ALTER TABLE `tank` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `tank_dip`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tank_dip` (
  `tank_dip_id` int(11) NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`tank_dip_id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tank_dip` WRITE;
/*!40000 ALTER TABLE `tank_dip` DISABLE KEYS */;
/*!40000 ALTER TABLE `tank_dip` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `tax_slab`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tax_slab` (
  `taxid` int(11) NOT NULL AUTO_INCREMENT,
  `tax_per` decimal(8,2) NOT NULL DEFAULT 0.00,
  `is_gst` char(1) NOT NULL DEFAULT '',
  `i_cgst` int(11) NOT NULL DEFAULT 0,
  `i_igst` int(11) NOT NULL DEFAULT 0,
  `i_sgst` int(11) NOT NULL DEFAULT 0,
  `igst_pur` int(11) NOT NULL DEFAULT 0,
  `igst_sl` int(11) NOT NULL DEFAULT 0,
  `o_cgst` int(11) NOT NULL DEFAULT 0,
  `o_igst` int(11) NOT NULL DEFAULT 0,
  `o_sgst` int(11) NOT NULL DEFAULT 0,
  `out_state` char(1) NOT NULL DEFAULT '',
  `purchase_ac` int(11) NOT NULL DEFAULT 0,
  `sale_ac` int(11) NOT NULL DEFAULT 0,
  `scgst_pur` int(11) NOT NULL DEFAULT 0,
  `scgst_sl` int(11) NOT NULL DEFAULT 0,
  `sout_state` char(1) NOT NULL DEFAULT '',
  `tax_ac` int(11) NOT NULL DEFAULT 0,
  `tax_on` char(1) NOT NULL DEFAULT '',
  `vat_ac` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`taxid`),
  KEY `SALE_AC` (`sale_ac`),
  KEY `PURCHASE_AC` (`purchase_ac`),
  KEY `VAT_AC` (`vat_ac`),
  KEY `TAX_ON` (`tax_on`),
  KEY `TAX_PER` (`tax_per`)
) ENGINE=InnoDB AUTO_INCREMENT=6 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tax_slab` WRITE;
/*!40000 ALTER TABLE `tax_slab` DISABLE KEYS */;
INSERT INTO `tax_slab` VALUES
(1,0.00,'Y',108,109,107,103,101,105,106,104,'',0,0,102,100,'',0,'',0,NULL),
(2,5.00,'Y',118,119,117,113,111,115,116,114,'',0,0,112,110,'',0,'',0,NULL),
(3,12.00,'Y',128,129,127,123,121,125,126,124,'',0,0,122,120,'',0,'',0,NULL),
(4,18.00,'Y',138,139,137,133,131,135,136,134,'',0,0,132,130,'',0,'',0,NULL),
(5,28.00,'Y',148,149,147,143,141,145,146,144,'',0,0,142,140,'',0,'',0,NULL);
/*!40000 ALTER TABLE `tax_slab` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_tax_slab BEFORE UPDATE ON tax_slab FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_tax_slab BEFORE DELETE ON tax_slab FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('tax_slab', 'TAXID', OLD.TAXID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `tcs_dn`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tcs_dn` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `entfrom` int(11) NOT NULL DEFAULT 0,
  `enttype` int(11) NOT NULL DEFAULT 0,
  `for_period` varchar(6) NOT NULL DEFAULT '',
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `pymt_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `return_no` int(11) NOT NULL DEFAULT 0,
  `tcs_amt` decimal(14,2) NOT NULL DEFAULT 0.00,
  PRIMARY KEY (`auto_id`),
  KEY `RETURN_NO` (`return_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tcs_dn` WRITE;
/*!40000 ALTER TABLE `tcs_dn` DISABLE KEYS */;
/*!40000 ALTER TABLE `tcs_dn` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `than_detail`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `than_detail` (
  `t_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `mtr` decimal(14,2) NOT NULL DEFAULT 0.00,
  `s_rec_no` int(11) NOT NULL DEFAULT 0,
  `than` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`t_rec_no`),
  KEY `S_REC_NO` (`s_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `than_detail` WRITE;
/*!40000 ALTER TABLE `than_detail` DISABLE KEYS */;
/*!40000 ALTER TABLE `than_detail` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_than_detail BEFORE UPDATE ON than_detail FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_than_detail BEFORE DELETE ON than_detail FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('than_detail', 't_rec_no', OLD.t_rec_no) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `tnk_chrt`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tnk_chrt` (
  `e_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (`e_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tnk_chrt` WRITE;
/*!40000 ALTER TABLE `tnk_chrt` DISABLE KEYS */;
/*!40000 ALTER TABLE `tnk_chrt` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `tproduct1`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tproduct1` (
  `idtproduct1` int(11) NOT NULL AUTO_INCREMENT,
  `conid` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `yes_deleted` char(1) NOT NULL DEFAULT 'N',
  PRIMARY KEY (`idtproduct1`),
  KEY `conid` (`conid`),
  KEY `item_code` (`item_code`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tproduct1` WRITE;
/*!40000 ALTER TABLE `tproduct1` DISABLE KEYS */;
/*!40000 ALTER TABLE `tproduct1` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `tsl`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `tsl` (
  `idtsl` int(11) NOT NULL AUTO_INCREMENT,
  `boxsize` int(11) NOT NULL DEFAULT 1,
  `brk_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `case_eff` char(1) NOT NULL DEFAULT 'N',
  `case_qnt` decimal(14,2) NOT NULL DEFAULT 0.00,
  `casesize` varchar(7) NOT NULL DEFAULT '',
  `conid` int(11) NOT NULL DEFAULT 0,
  `deleted` char(1) NOT NULL DEFAULT 'N',
  `item_code` int(11) NOT NULL DEFAULT 0,
  `old_brk_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `old_quantity` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `p1_rec_no` int(11) NOT NULL DEFAULT 0,
  `p_rec_no` int(11) NOT NULL DEFAULT 0,
  `qnt_unit` varchar(8) NOT NULL DEFAULT '',
  `quantity` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `s_rec_no` int(11) NOT NULL DEFAULT 0,
  `sesno` int(11) NOT NULL DEFAULT 0,
  PRIMARY KEY (`idtsl`),
  KEY `item_code` (`item_code`),
  KEY `ses_no` (`sesno`),
  KEY `conid` (`conid`),
  KEY `p_rec_no` (`p_rec_no`),
  KEY `p1_rec_no` (`p1_rec_no`),
  KEY `s_rec_no` (`s_rec_no`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `tsl` WRITE;
/*!40000 ALTER TABLE `tsl` DISABLE KEYS */;
/*!40000 ALTER TABLE `tsl` ENABLE KEYS */;
UNLOCK TABLES;
DROP TABLE IF EXISTS `vat_eff`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `vat_eff` (
  `auto_id` int(11) NOT NULL AUTO_INCREMENT,
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `data_type` char(1) NOT NULL DEFAULT '',
  `sorc_rec` int(11) NOT NULL DEFAULT 0,
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`auto_id`),
  KEY `SORC_REC` (`sorc_rec`),
  KEY `DATA_TYPE` (`data_type`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `vat_eff` WRITE;
/*!40000 ALTER TABLE `vat_eff` DISABLE KEYS */;
/*!40000 ALTER TABLE `vat_eff` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_vat_eff BEFORE UPDATE ON vat_eff FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_vat_eff BEFORE DELETE ON vat_eff FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('vat_eff', 'AUTO_ID', OLD.AUTO_ID) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `vouchar`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `vouchar` (
  `v_rec_no` int(11) NOT NULL AUTO_INCREMENT,
  `vno` int(11) NOT NULL DEFAULT 0,
  `date` char(8) NOT NULL DEFAULT '',
  `nature` int(11) NOT NULL DEFAULT 0,
  `ledcode` int(11) NOT NULL DEFAULT 0,
  `cr_dr` char(1) NOT NULL DEFAULT '',
  `amount` decimal(14,2) NOT NULL DEFAULT 0.00,
  `br_code` int(11) NOT NULL DEFAULT 0,
  `dt_type` char(1) NOT NULL DEFAULT '',
  `from_other` char(1) NOT NULL DEFAULT '',
  `ref` varchar(30) NOT NULL DEFAULT '',
  `remark` varchar(255) NOT NULL DEFAULT '',
  `rep_code` int(11) NOT NULL DEFAULT 0,
  `s_no` int(11) NOT NULL DEFAULT 0,
  `sec_date` char(8) NOT NULL DEFAULT '',
  `ser_code` int(11) NOT NULL DEFAULT 0,
  `transact` char(1) NOT NULL DEFAULT '',
  `online_status` char(1) DEFAULT NULL,
  PRIMARY KEY (`v_rec_no`),
  KEY `VNO` (`vno`),
  KEY `TRANSACT` (`transact`),
  KEY `DATE` (`date`),
  KEY `LEDCODE` (`ledcode`),
  KEY `CR_DR` (`cr_dr`),
  KEY `V_REC_NO` (`v_rec_no`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `vouchar` WRITE;
/*!40000 ALTER TABLE `vouchar` DISABLE KEYS */;
/*!40000 ALTER TABLE `vouchar` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER insert_vouchar AFTER INSERT ON vouchar FOR EACH ROW
CALL post_to_side(NEW.ledcode, NEW.cr_dr <> 'C', NEW.amount) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_upd_vouchar BEFORE UPDATE ON vouchar FOR EACH ROW IF OLD.online_status = 'I' AND NEW.online_status = 'I' THEN SET NEW.online_status = 'E'; END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER update_vouchar AFTER UPDATE ON vouchar FOR EACH ROW
IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
CALL post_to_side(OLD.ledcode, OLD.cr_dr <> 'C', -OLD.amount);
CALL post_to_side(NEW.ledcode, NEW.cr_dr <> 'C', NEW.amount);
END IF 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER before_delete_vouchar BEFORE DELETE ON vouchar FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('vouchar', 'V_REC_NO', OLD.V_REC_NO) 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER del_vouchar AFTER DELETE ON vouchar FOR EACH ROW
BEGIN
CALL post_to_side(OLD.ledcode, OLD.cr_dr <> 'C', -OLD.amount);
DELETE FROM narration WHERE s_no = OLD.vno AND ent_type = 'VO';
DELETE FROM narration WHERE s_no = OLD.v_rec_no AND ent_type = 'V1';
DELETE FROM rct_det WHERE v_rec_no = OLD.v_rec_no AND vrec_type = 'V';
DELETE FROM narration WHERE s_no = OLD.vno AND ent_type = 'SO';
END 
*/;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
DROP TABLE IF EXISTS `xtsl`;
/*!40101 SET @saved_cs_client     = @@character_set_client */;
/*!40101 SET character_set_client = utf8mb4 */;
CREATE TABLE `xtsl` (
  `idxtsl` int(11) NOT NULL AUTO_INCREMENT,
  `brk_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `case_stk` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `conid` int(11) NOT NULL DEFAULT 0,
  `item_code` int(11) NOT NULL DEFAULT 0,
  `stock1_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  `stock_qnt` decimal(19,7) NOT NULL DEFAULT 0.0000000,
  PRIMARY KEY (`idxtsl`),
  UNIQUE KEY `item_code` (`item_code`),
  KEY `conid` (`conid`)
) ENGINE=MyISAM DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
/*!40101 SET character_set_client = @saved_cs_client */;

LOCK TABLES `xtsl` WRITE;
/*!40000 ALTER TABLE `xtsl` DISABLE KEYS */;
/*!40000 ALTER TABLE `xtsl` ENABLE KEYS */;
UNLOCK TABLES;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP FUNCTION IF EXISTS `cal_purch1_qnt` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` FUNCTION `cal_purch1_qnt`(quantity DECIMAL(20,7), free VARCHAR(255), deal VARCHAR(255), boxsize INT,
casesize VARCHAR(255), short_qnt VARCHAR(255), l_qnt DECIMAL(20,7)) RETURNS decimal(20,4)
    NO SQL
    DETERMINISTIC
RETURN ROUND(quantity + free_packs(free, deal) - leading_number(short_qnt)
+ l_qnt / IF(boxsize = 0, 1, boxsize), 4)
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP FUNCTION IF EXISTS `free_packs` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` FUNCTION `free_packs`(free VARCHAR(255), deal VARCHAR(255)) RETURNS decimal(30,4)
    NO SQL
    DETERMINISTIC
RETURN IF(COALESCE(deal, '') = '', leading_number(free), 0)
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP FUNCTION IF EXISTS `leading_number` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` FUNCTION `leading_number`(typed VARCHAR(255)) RETURNS decimal(30,4)
    NO SQL
    DETERMINISTIC
BEGIN
IF typed IS NULL OR typed = '' THEN
RETURN 0;
END IF;
RETURN COALESCE(NULLIF(REGEXP_SUBSTR(LTRIM(typed), '^[-+]?[0-9]*[.]?[0-9]+'), ''), '0');
END
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_draft` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_draft`(direction INT, status CHAR(1), nature CHAR(1), paid_by INT, paid_to INT,
amount DECIMAL(18,2), commission DECIMAL(18,2))
IF status <> 'X' THEN
SET commission = IF(nature = 'O', commission, 0);
CALL post_to_account(paid_by, 0, direction * (amount + commission));
CALL post_to_account((SELECT bnk_com_ac FROM ac_dbf LIMIT 1), direction * commission, 0);
CALL post_to_account(paid_to, direction * amount, 0);
END IF
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_draw` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_draw`(sign CHAR(1), kind CHAR(1), line INT, batch_key INT, drawn DECIMAL(20,7))
BEGIN
DECLARE signed_qnt DECIMAL(20,7) DEFAULT IF(sign = '-', -drawn, drawn);
DECLARE item INT DEFAULT 0;
DECLARE box INT DEFAULT 1;
DECLARE case_text VARCHAR(255) DEFAULT '';
DECLARE in_loose_units BOOL DEFAULT FALSE;
IF kind = 'S' THEN
SELECT l.item_code, IF(l.boxsize = 0, 1, l.boxsize), l.casesize, o.sale_type IN ('R', 'J')
INTO item, box, case_text, in_loose_units
FROM c_order1 l LEFT JOIN c_order o ON o.order_no = l.order_no WHERE l.s_rec_no = line;
ELSEIF kind = 'R' THEN
SELECT l.item_code, IF(l.boxsize = 0, 1, l.boxsize), l.casesize, r.retail = 'Y'
INTO item, box, case_text, in_loose_units
FROM return2 l LEFT JOIN return1 r ON r.return_no = l.return_no WHERE l.rt_rec_no = line;
END IF;
IF batch_key > 0 THEN
UPDATE purch1 SET stock = stock + IF(in_loose_units, ROUND(signed_qnt / box, 3), signed_qnt),
stock1 = stock1 + IF(in_loose_units, signed_qnt, signed_qnt * box)
WHERE p_rec_no = batch_key;
ELSEIF item <> 0 AND EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1) THEN
CALL update_stock(item, drawn, '', '', box, case_text, '', 0, IF(in_loose_units, 'R', ''), sign, 'A',
0, '');
END IF;
END
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_purchase` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_purchase`(direction INT, status CHAR(1), supplier INT, invval DECIMAL(18,2),
cash DECIMAL(18,2))
IF status <> 'X' THEN
CALL post_to_account(supplier, direction * cash, direction * invval);
CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), 0, direction * cash);
END IF
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_remainder` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_remainder`(sign CHAR(1), side CHAR(1), item INT, packs DECIMAL(20,7),
loose DECIMAL(20,7), case_text VARCHAR(255))
IF packs <> 0 OR loose <> 0 THEN
CALL update_stock(item, packs, '', '', 0, case_text, '', 0, '', sign, side, loose, 'Z');
END IF
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_return` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_return`(direction INT, status CHAR(1), kind CHAR(1), credit_nt INT, with_bill CHAR(1),
party INT, other INT, amount DECIMAL(18,2), tax DECIMAL(18,2),
add_less DECIMAL(18,2), eff_amount CHAR(1), eff_tax_ac CHAR(1))
posting: BEGIN
DECLARE debits_party BOOL;
IF status = 'X' THEN
LEAVE posting;
ELSEIF kind = 'J' AND with_bill <> 'Y' OR kind IN ('S', 'C') AND credit_nt = 1 THEN
CALL post_to_account(party, 0, direction * amount);
CALL post_to_account(other, direction * amount, 0);
ELSEIF kind = 'K' OR kind IN ('P', 'M') AND credit_nt = 1 THEN
CALL post_to_account(party, direction * amount, 0);
CALL post_to_account(other, 0, direction * amount);
ELSEIF kind IN ('L', 'X') AND credit_nt IN (0, 1) THEN
SET debits_party = (kind = 'L') = (credit_nt = 1), amount = IF(eff_amount = 'Y', amount, 0);
CALL post_to_side(party, debits_party, direction * (amount + tax + add_less));
CALL post_to_side(other, NOT debits_party, direction * amount);
CALL post_to_side(IF(eff_tax_ac = 'Y', (SELECT vat_ac FROM ac_dbf LIMIT 1), other), NOT debits_party,
direction * tax);
CALL post_to_side((SELECT pur_dis_ac FROM ac_dbf LIMIT 1), debits_party = (add_less < 0),
direction * ABS(add_less));
END IF;
END posting
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_sale` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_sale`(direction INT, status CHAR(1), party INT, total DECIMAL(18,2), cash DECIMAL(18,2))
IF status <> 'X' THEN
CALL post_to_account(party, direction * (total - cash), 0);
CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), direction * cash, 0);
END IF
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_sold_pack` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_sold_pack`(line INT, pack INT, given_back DECIMAL(20,7))
BEGIN
DECLARE bought INT DEFAULT (
SELECT p.idpurch4 FROM c_order3 d JOIN purch4 p ON p.p_rec_no = d.p_rec_no
WHERE d.rec_type = 'S' AND d.s_rec_no = line AND d.p_rec_no > 0 AND p.idprod_pack = pack
ORDER BY d.auto_id, p.idpurch4 LIMIT 1);
UPDATE prod_pack SET stock = stock + given_back WHERE idprod_pack = pack;
UPDATE purch4 SET stock = stock + given_back WHERE idpurch4 = bought;
END
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_to_account` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_to_account`(code INT, debit DECIMAL(18,2), credit DECIMAL(18,2))
IF debit <> 0 OR credit <> 0 THEN
UPDATE led_dbf SET cldr = cldr + debit, clcr = clcr + credit WHERE ledcode = code;
END IF
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `post_to_side` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `post_to_side`(code INT, is_debit BOOL, amount DECIMAL(18,2))
CALL post_to_account(code, IF(is_debit, amount, 0), IF(is_debit, 0, amount))
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `release_serials` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `release_serials`(kind CHAR(1), line INT)
BEGIN
DECLARE bare VARCHAR(20) DEFAULT CONCAT('*$', line);
DECLARE with_text VARCHAR(20) DEFAULT IF(LENGTH(bare) > 8, bare, CONCAT(RPAD(bare, 8, ' '), '%'));
DECLARE longer_key VARCHAR(20) DEFAULT CONCAT('^..', line, '[0-9]');
IF kind IN ('S', 'R') THEN
UPDATE purch2 marker JOIN purch2 bought ON bought.pp_rec_no = marker.p_rec_no SET bought.stock = 'Y'
WHERE marker.ent_type = kind AND (marker.serial_no = bare OR marker.serial_no LIKE with_text)
AND marker.serial_no NOT REGEXP longer_key;
END IF;
DELETE FROM purch2
WHERE ent_type = kind AND (serial_no = bare OR serial_no LIKE with_text) AND serial_no NOT REGEXP longer_key;
END
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;
/*!50003 SET sql_mode              = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION' */ ;
/*!50003 DROP PROCEDURE IF EXISTS `update_stock` */;
/*!50003 SET @saved_cs_client      = @@character_set_client */ ;
/*!50003 SET @saved_cs_results     = @@character_set_results */ ;
/*!50003 SET @saved_col_connection = @@collation_connection */ ;
/*!50003 SET character_set_client  = utf8mb4 */ ;
/*!50003 SET character_set_results = utf8mb4 */ ;
/*!50003 SET collation_connection  = utf8mb4_general_ci */ ;
DELIMITER ;;
CREATE DEFINER=`root`@`localhost` PROCEDURE `update_stock`(item INT, qnt DECIMAL(20,7), free VARCHAR(255), deal VARCHAR(255), box INT,
case_text VARCHAR(255), short_qnt VARCHAR(255), l_qnt DECIMAL(20,7),
sale_type CHAR(1), sign CHAR(1), side CHAR(1), remainder1 DECIMAL(20,7),
flag CHAR(1))
BEGIN
DECLARE direction INT DEFAULT IF(sign = '-', -1, 1);
DECLARE per_pack INT DEFAULT IF(box = 0, 1, box);
DECLARE per_case DECIMAL(30,4) DEFAULT COALESCE(NULLIF(leading_number(case_text), 0), 1);
DECLARE packs, loose, cases DECIMAL(20,7);
IF flag = 'Z' OR remainder1 <> 0 THEN
SET packs = qnt, loose = remainder1;
ELSEIF sale_type IN ('R', 'J') THEN
SET packs = ROUND(qnt / per_pack, 3), loose = qnt;
ELSE
SET packs = cal_purch1_qnt(qnt, free, deal, box, case_text, short_qnt, l_qnt),
loose = (qnt + free_packs(free, deal) - leading_number(short_qnt)) * per_pack + l_qnt;
END IF;
SET packs = direction * packs, loose = direction * loose, cases = ROUND(packs / per_case, 7);
IF side = 'A' THEN
UPDATE product1 SET stock_qnt = stock_qnt + packs, stock1_qnt = stock1_qnt + loose,
case_stk = case_stk + cases
WHERE item_code = item;
ELSE
UPDATE product1 SET bstock_qnt = bstock_qnt + packs, bstock1_qn = bstock1_qn + loose,
bcase_stk = bcase_stk + cases
WHERE item_code = item;
END IF;
END
;;
DELIMITER ;
/*!50003 SET sql_mode              = @saved_sql_mode */ ;
/*!50003 SET character_set_client  = @saved_cs_client */ ;
/*!50003 SET character_set_results = @saved_cs_results */ ;
/*!50003 SET collation_connection  = @saved_col_connection */ ;
/*!40103 SET TIME_ZONE=@OLD_TIME_ZONE */;

/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;
/*!40014 SET FOREIGN_KEY_CHECKS=@OLD_FOREIGN_KEY_CHECKS */;
/*!40014 SET UNIQUE_CHECKS=@OLD_UNIQUE_CHECKS */;
/*!40101 SET CHARACTER_SET_CLIENT=@OLD_CHARACTER_SET_CLIENT */;
/*!40101 SET CHARACTER_SET_RESULTS=@OLD_CHARACTER_SET_RESULTS */;
/*!40101 SET COLLATION_CONNECTION=@OLD_COLLATION_CONNECTION */;
/*!40111 SET SQL_NOTES=@OLD_SQL_NOTES */;

