-- @params: @CARIKOD TEXT
-- The debit and credit totals of the previous fiscal year's statement (ap_OncekiSeneCariHareket),
-- the balance carried into that year included: one row, debit first.
SET @YIL = CAST(strftime('%Y', getdate()) AS INTEGER) - 1;
SET @BAS = printf('%04d-01-01', @YIL);
SET @BIT = printf('%04d-01-01', @YIL + 1);
SET @DEVIR = round(ifnull((SELECT sum(BORC - ALACAK) FROM TBLCAHAR WHERE CARI_KOD = @CARIKOD AND TARIH < @BAS), 0), 2);
SELECT round(max(@DEVIR, 0) + ifnull(sum(BORC), 0), 2) AS TBORC,
       round(max(-@DEVIR, 0) + ifnull(sum(ALACAK), 0), 2) AS TALACAK
FROM TBLCAHAR
WHERE CARI_KOD = @CARIKOD AND TARIH >= @BAS AND TARIH < @BIT;
