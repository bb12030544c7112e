-- @params: @STOKKODU TEXT, @SUBEKODU INTEGER, @YIL TEXT, @PLASIYERKODU TEXT
-- Every stock movement of a product in one fiscal year. YIL names the year's company database
-- (TB_STOKTABLO.SIRKET) or the year itself. A representative code limits the list to the movements
-- booked for that representative; branch 0 means every branch. BAKIYE is the movement's effect on
-- the stock (incoming minus outgoing), so that its sum is the year's change.
SET @Y = ifnull((SELECT YIL FROM TB_STOKTABLO WHERE SIRKET = @YIL), CAST(@YIL AS INTEGER));
SET @BAS = printf('%04d-01-01', @Y);
SET @BIT = printf('%04d-01-01', @Y + 1);
SELECT h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF,
       round(h.STHAR_NF * (1.0 + ifnull(h.STHAR_KDV, 0) / 100.0), 2) AS KDVLI,
       h.STHAR_DOVTIP, h.STHAR_DOVFIAT, h.DEPO_KODU,
       CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,
       CASE WHEN h.STHAR_GCKOD = 'G' THEN 0 ELSE h.STHAR_GCMIK END AS CLC_CIKIS_MIK,
       CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END AS BAKIYE,
       ifnull(h.STHAR_ACIKLAMA, '') AS ACIKLAMA, h.STHAR_GCKOD
FROM TBLSTHAR h
WHERE h.STOK_KODU = @STOKKODU AND h.STHAR_TARIH >= @BAS AND h.STHAR_TARIH < @BIT
  AND (ifnull(@SUBEKODU, 0) = 0 OR h.SUBE_KODU = @SUBEKODU)
  AND (@PLASIYERKODU IS NULL OR h.PLASIYER_KODU = @PLASIYERKODU)
ORDER BY h.STHAR_TARIH, h.INCKEYNO;
