-- A note that another program moved to another party while it was cancelled, or as it cancelled it, kept the
-- splits that named the former party's items; they take nothing while it is cancelled, but a resume put them
-- back on those items, which the note's new party never owed. Such a kept split becomes the note's advance
-- here, as the note's trigger now leaves it; a split against an item of the party that the note is raised
-- against, or of a note raised against the note's own party, stays. No figure moves, the splits taking
-- nothing.
UPDATE rct_det s
JOIN return1 r ON r.return_no = s.v_rec_no AND r.status = 'X'
SET s.sorc_type = 'A', s.sorc_rec = 0
WHERE s.vrec_type = 'R' AND s.sorc_type IN ('S', 'P', 'R', 'V')
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 93)
  AND CASE s.sorc_type
          WHEN 'S' THEN (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec)
          WHEN 'P' THEN (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec)
          WHEN 'R' THEN (SELECT n.ledcode FROM return1 n WHERE n.return_no = s.sorc_rec)
          WHEN 'V' THEN (SELECT v.ledcode FROM vouchar v WHERE v.v_rec_no = s.sorc_rec) END <> r.ledcode
  AND NOT r.against <=> CASE s.sorc_type
          WHEN 'S' THEN (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec)
          WHEN 'P' THEN (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec)
          WHEN 'R' THEN (SELECT n.ledcode FROM return1 n WHERE n.return_no = s.sorc_rec)
          WHEN 'V' THEN (SELECT v.ledcode FROM vouchar v WHERE v.v_rec_no = s.sorc_rec) END
  AND NOT (s.sorc_type = 'R' AND EXISTS (SELECT 1 FROM return1 n WHERE n.return_no = s.sorc_rec
                                         AND n.against = r.ledcode));
