-- @params: @CARIKOD TEXT, @STARTMONTH INTEGER, @ENDMONTH INTEGER
-- The customer's purchases of this year per supplier, for the months STARTMONTH to ENDMONTH
-- (both included): the net amount of the sales lines.
SET @YIL = strftime('%Y', getdate());
SET @BAS = printf('%s-%02d-01', @YIL, max(1, min(12, ifnull(@STARTMONTH, 1))));
SET @BIT = date(printf('%s-%02d-01', @YIL, max(1, min(12, ifnull(@ENDMONTH, 12)))), '+1 month');
SELECT s.MARKA AS marka, round(sum(h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari
FROM TBLSTHAR h
JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU
WHERE h.STHAR_CARIKOD = @CARIKOD AND h.STHAR_GCKOD = 'C' AND h.STHAR_TARIH >= @BAS AND h.STHAR_TARIH < @BIT
GROUP BY s.MARKA
ORDER BY satis_tutari DESC, s.MARKA;
