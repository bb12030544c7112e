-- @params: @PLAKODU TEXT, @CARIKOD TEXT, @TERMINALNO INTEGER
-- A notification the distributor queued for this terminal and user: its display record is there
-- without a time of showing; showing it writes the time (the client's UPDATE), so it comes once.
SELECT r.TIP AS tip, r.ACIKLAMA, r.INCKEYNO AS inckeyno, r.RESIM
FROM tb_reklamdetay d
JOIN TB_REKLAM r ON r.INCKEYNO = d.reklam_id
WHERE d.terminal_no = @TERMINALNO AND d.GOSTERIM_ZAMANI IS NULL
  AND d.musteri_id = (CASE WHEN ifnull(@PLAKODU, '') <> '' THEN @PLAKODU ELSE @CARIKOD END)
  AND r.BITIS_ZAMANI >= substr(getdate(), 1, 10)
ORDER BY d.INCKEYNO
LIMIT 1;
