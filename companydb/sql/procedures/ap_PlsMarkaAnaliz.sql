-- @params: @PLASIYERKODU TEXT, @STARTMONTH INTEGER, @ENDMONTH INTEGER
-- The sales of a representative's customers (every customer when the code is NULL or empty) per
-- supplier of the products, in the months STARTMONTH to ENDMONTH of this year (both included): the
-- net amount of the lines of the sales invoices less those of the return invoices.
SET @YIL = strftime('%Y', getdate());
SET @BAS = printf('%s-%02d-01 00:00:00', @YIL, max(1, min(12, ifnull(@STARTMONTH, 1))));
SET @BIT = datetime(printf('%s-%02d-01', @YIL, max(1, min(12, ifnull(@ENDMONTH, 12)))), '+1 month');
SELECT k.MARKA AS marka,
       round(sum(CASE WHEN f.FTIRSIP = '2' THEN -1 ELSE 1 END * h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari
FROM TBLFATUIRS f
JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU
JOIN TBLSTHAR h ON h.FISNO = f.FATIRS_NO AND h.STHAR_FTIRSIP = f.FTIRSIP AND h.SUBE_KODU = f.SUBE_KODU
JOIN TB_STOKSABIT k ON k.STOK_KODU = h.STOK_KODU
WHERE f.FTIRSIP IN ('1', '2') AND f.TARIH >= @BAS AND f.TARIH < @BIT
  AND (ifnull(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU)
GROUP BY k.MARKA
ORDER BY satis_tutari DESC, k.MARKA;
