-- A note that the note window made live again left out, under earlier versions, what a live purchase that
-- another program set against it while it stood cancelled takes from it, and the purchase's paid figure the
-- same, though every reader takes the purchase as paid by the note; and a cancel that found its note cancelled
-- already (a window opened before another user or program cancelled it) took what was set against the note
-- meanwhile off its figure of what it used, below the nothing that a cancelled note uses. Books that hold a
-- live purchase's split against a live note or return, or a cancelled note or return whose figure is not 0,
-- correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 187
  AND (EXISTS (SELECT 1 FROM return1 r WHERE r.status = 'X' AND r.adj_amt <> 0)
       OR EXISTS (SELECT 1 FROM rct_det s
                  JOIN return1 r ON r.return_no = s.sorc_rec
                  JOIN purchase p ON p.pno = s.v_rec_no
                  WHERE s.vrec_type = 'P' AND s.sorc_type = 'R' AND s.amount <> 0 AND NOT r.status <=> 'X'
                    AND NOT p.inv_stat <=> 'X' AND p.inv_type NOT IN ('G', 'R') AND NOT p.pur_type <=> 'A'));
