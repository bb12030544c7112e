-- @params: @CARIKOD TEXT, @STARTMONTH INTEGER, @ENDMONTH INTEGER
-- The products behind ap_CariMarkaAnaliz's rows: per supplier and product the quantity bought.
SET @YIL = strftime('%Y', getdate());
SET @BAS = printf('%s-%02d-01', @YIL, max(1, min(12, ifnull(@STARTMONTH, 1))));
SET @BIT = date(printf('%s-%02d-01', @YIL, max(1, min(12, ifnull(@ENDMONTH, 12)))), '+1 month');
SELECT s.MARKA, h.STOK_KODU, s.STOK_ADI, sum(h.STHAR_GCMIK) AS MIKTAR
FROM TBLSTHAR h
JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU
WHERE h.STHAR_CARIKOD = @CARIKOD AND h.STHAR_GCKOD = 'C' AND h.STHAR_TARIH >= @BAS AND h.STHAR_TARIH < @BIT
GROUP BY s.MARKA, h.STOK_KODU, s.STOK_ADI
ORDER BY s.MARKA, MIKTAR DESC, h.STOK_KODU;
