-- @params:
-- The representatives' announcements valid today, the newest first.
SET @BUGUN = date(getdate());
SELECT BASLIK, ACIKLAMA
FROM TB_PLSBILDIRIM
WHERE BASLAMA <= @BUGUN AND BITIS >= @BUGUN
ORDER BY BASLAMA DESC, INCKEYNO DESC;
