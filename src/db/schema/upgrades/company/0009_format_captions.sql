-- The ready-made formats give each row of the upper part, the page header and the lower part the caption by
-- which the designer offers its field, where they held the field's name. The firm's own lines take the
-- captions of the lines that they fill ("ADDRESS #1", "CITY", "For, Company Name"), so the designer does not
-- offer those lines a second time. A format that the designer has saved holds its heading slots, captioned
-- "Heading", and is the user's: it stays as it is, and so does any row whose caption is no longer the one
-- that the earlier version gave it. The ready-made copies from which the designer starts follow.
CREATE TEMPORARY TABLE IF NOT EXISTS format_captions (
    `portion` CHAR(1) NOT NULL,
    fld_name VARCHAR(15) NOT NULL,
    prog_type CHAR(1) NULL, -- the format type that the caption is for; null for every type
    earlier VARCHAR(150) NOT NULL,
    descr VARCHAR(150) NOT NULL
);
DELETE FROM format_captions;
INSERT INTO format_captions (`portion`, fld_name, prog_type, earlier, descr) VALUES
    ('U', 'PRN_CNAME', NULL, 'PRN_CNAME', 'Name of the Firm'),
    ('U', 'CADD1', NULL, 'CADD1', 'ADDRESS #1'),
    ('U', 'CADD1', 'J', 'Address of the Firm', 'ADDRESS #1'),
    ('U', 'CADD2', NULL, 'CADD2', 'ADDRESS #2'),
    ('U', 'CCITY', NULL, 'CCITY', 'CITY'),
    ('U', 'CCITY', 'J', 'City of the Firm', 'CITY'),
    ('U', 'DLNO', NULL, 'DLNO', 'D.L.NO.'),
    ('U', 'MINV_NAME', NULL, 'MINV_NAME', 'Invoice Name'),
    ('U', 'MCOPY_NAME', NULL, 'MCOPY_NAME', 'Original/Duplicate'),
    ('U', 'PARTY_NAME', NULL, 'PARTY_NAME', 'Name of the Party'),
    ('U', 'MBILL_NO', NULL, 'MBILL_NO', 'Bill Number'),
    ('U', 'MADDRESS1', NULL, 'MADDRESS1', 'Address #1 of the Party'),
    ('U', 'MADDRESS2', NULL, 'MADDRESS2', 'Address #2 of the Party'),
    ('U', 'MADDRESS3', NULL, 'MADDRESS3', 'Address #3 of the Party'),
    ('U', 'MDATE', '', 'MDATE', 'Bill Date'),
    ('U', 'MDATE', 'Q', 'MDATE', 'Date'),
    ('U', 'MEWAY_BILLNO', NULL, 'MEWAY_BILLNO', 'e-Way Bill No.'),
    ('U', 'MGSTIN', NULL, 'MGSTIN', 'G.S.T.N. of Party'),
    ('U', 'MEINV_IRN', NULL, 'MEINV_IRN', 'E-INVOICE IRN'),
    ('U', 'MSTATE_NM', NULL, 'MSTATE_NM', 'State Name of Party'),
    ('U', 'MSTATE_CD', NULL, 'MSTATE_CD', 'State Code of Party'),
    ('U', 'MDL_NO', NULL, 'MDL_NO', 'DL of the Party'),
    ('U', 'MCNNO', NULL, 'MCNNO', 'C.N.Number'),
    ('U', 'MRET_REF', NULL, 'MRET_REF', 'Ref.No.(Return)'),
    ('U', 'MDSNO', NULL, 'MDSNO', 'Dues Slip No'),
    ('U', 'MREF_NO', NULL, 'MREF_NO', 'Ref.Number'),
    ('U', 'MFATHER_NAME', NULL, 'MFATHER_NAME', 'Name of the Father'),
    ('U', 'MFLAT', NULL, 'MFLAT', 'Flat/Door'),
    ('U', 'MSTREET', NULL, 'MSTREET', 'Street'),
    ('U', 'MTOLA', NULL, 'MTOLA', 'Mohalla/Tola'),
    ('U', 'MVILLAGE', NULL, 'MVILLAGE', 'Village/Ward'),
    ('U', 'MPANCHAYAT', NULL, 'MPANCHAYAT', 'Panchayat'),
    ('U', 'MTHANA', NULL, 'MTHANA', 'Thana'),
    ('U', 'MPOST', NULL, 'MPOST', 'Post'),
    ('U', 'MDISTRICT', NULL, 'MDISTRICT', 'District'),
    ('U', 'MPIN', NULL, 'MPIN', 'PIN'),
    ('U', 'MLANDMARK', NULL, 'MLANDMARK', 'Landmark'),
    ('U', 'MMOBILE', NULL, 'MMOBILE', 'Mobile'),
    ('U', 'MEMAIL', NULL, 'MEMAIL', 'eMAIL'),
    ('U', 'HYPOTHECATED', NULL, 'HYPOTHECATED', 'Hypothecated To'),
    ('V', 'PRN_CNAME', NULL, 'PRN_CNAME', 'Name of the Firm'),
    ('V', 'MINV_NAME', NULL, 'MINV_NAME', 'Invoice Name'),
    ('V', 'MCOPY_NAME', NULL, 'MCOPY_NAME', 'Original/Duplicate'),
    ('V', 'PARTY_NAME', NULL, 'PARTY_NAME', 'Name of the Party'),
    ('V', 'MBILL_NO', NULL, 'MBILL_NO', 'Bill Number'),
    ('V', 'MCNNO', NULL, 'MCNNO', 'C.N.Number'),
    ('L', 'PRN_CNAME', NULL, 'PRN_CNAME', 'For, Company Name'),
    ('L', 'MINWORD', NULL, 'MINWORD', 'Amount in Word'),
    ('L', 'MREMARK', NULL, 'MREMARK', 'Remark'),
    ('L', 'MCOMMENT1', NULL, 'MCOMMENT1', 'Comment#1'),
    ('L', 'MCOMMENT2', NULL, 'MCOMMENT2', 'Comment#2'),
    ('L', 'MCOMMENT3', NULL, 'MCOMMENT3', 'Comment#3'),
    ('L', 'MCOMMENT4', NULL, 'MCOMMENT4', 'Comment#4'),
    ('L', 'MCOMMENT5', NULL, 'MCOMMENT5', 'Comment#5'),
    ('L', 'MCOMMENT6', NULL, 'MCOMMENT6', 'Comment#6'),
    ('L', 'MCOMMENT7', NULL, 'MCOMMENT7', 'Comment#7'),
    ('L', 'MCOMMENT8', NULL, 'MCOMMENT8', 'Comment#8');

-- The ready-made formats that the designer has not saved.
CREATE TEMPORARY TABLE IF NOT EXISTS unsaved_formats (for_name VARCHAR(25) NOT NULL PRIMARY KEY);
DELETE FROM unsaved_formats;
INSERT INTO unsaved_formats (for_name)
SELECT DISTINCT for_name FROM bil_form
WHERE for_name IN ('GST Invoice', 'GST Credit Note', 'Sale Acknowledgement', 'Dues Slip', 'Quotation',
                   'Other Charge Receipt', 'Form 22')
  AND for_name NOT IN (SELECT for_name FROM bil_form WHERE `portion` = 'H' AND descr = 'Heading');

UPDATE bil_form f
JOIN unsaved_formats u ON u.for_name = f.for_name
JOIN format_captions c ON c.`portion` = f.`portion` AND c.fld_name = f.fld_name AND c.earlier = f.descr
    AND (c.prog_type IS NULL OR c.prog_type = f.prog_type)
SET f.descr = c.descr;

UPDATE definedformat f
JOIN format_captions c ON c.`portion` = f.`portion` AND c.fld_name = f.fld_name AND c.earlier = f.descr
    AND (c.prog_type IS NULL OR c.prog_type = f.prog_type)
SET f.descr = c.descr
WHERE f.for_name IN ('GST Invoice', 'GST Credit Note', 'Sale Acknowledgement', 'Dues Slip', 'Quotation',
                     'Other Charge Receipt', 'Form 22', 'JOB CARD');

DROP TEMPORARY TABLE format_captions;
DROP TEMPORARY TABLE unsaved_formats;
