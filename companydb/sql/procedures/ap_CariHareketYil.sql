-- @params: @CARIKOD TEXT, @YIL INTEGER, @TBORC REAL OUTPUT, @TALACAK REAL OUTPUT
-- The customer's account statement of one fiscal year (the calendar year YIL): the balance carried
-- over from the years before as the first row ("DEVİR", dated 1 January, a debit or a credit by
-- its sign; none when nothing is carried), then the year's movements in date order (the order
-- they were booked within a day), each with the running balance (debit - credit). An invoice whose
-- electronic document exists carries "Getir" in EBELGE with the document's identifier and type.
-- The outputs are the totals of the rows' debits and credits.
SET @BAS = printf('%04d-01-01', @YIL);
SET @BIT = printf('%04d-01-01', @YIL + 1);
SET @DEVIR = round(ifnull((SELECT sum(BORC - ALACAK) FROM TBLCAHAR WHERE CARI_KOD = @CARIKOD AND TARIH < @BAS), 0), 2);
WITH h AS (
  SELECT 0 AS SIRA, 0 AS INCKEYNO, @BAS AS TARIH, 'DEVİR' AS BELGE_NO, 'Önceki yıldan devir' AS ACIKLAMA,
         '' AS PLASIYER_KODU, @BAS AS VADE_TARIHI, max(@DEVIR, 0) AS BORC, max(-@DEVIR, 0) AS ALACAK,
         'A' AS HAREKET_TURU
  WHERE @DEVIR <> 0
  UNION ALL
  SELECT 1, INCKEYNO, TARIH, ifnull(BELGE_NO, ''), ifnull(ACIKLAMA, ''), ifnull(PLASIYER_KODU, ''), VADE_TARIHI,
         BORC, ALACAK, ifnull(HAREKET_TURU, '')
  FROM TBLCAHAR
  WHERE CARI_KOD = @CARIKOD AND TARIH >= @BAS AND TARIH < @BIT
)
SELECT h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.PLASIYER_KODU, h.VADE_TARIHI, h.BORC, h.ALACAK,
       round(sum(h.BORC - h.ALACAK) OVER (ORDER BY h.TARIH, h.SIRA, h.INCKEYNO ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE,
       CASE WHEN e.UUID IS NULL THEN '' ELSE 'Getir' END AS EBELGE,
       ifnull(e.UUID, '') AS UUID, ifnull(e.TIP, '') AS TIP, h.HAREKET_TURU
FROM h
LEFT JOIN TB_EBELGE e ON e.BELGE_NO = h.BELGE_NO AND e.CARI_KOD = @CARIKOD AND h.HAREKET_TURU IN ('B', 'C')
ORDER BY h.TARIH, h.SIRA, h.INCKEYNO;
SET @TBORC = round(max(@DEVIR, 0) + ifnull((SELECT sum(BORC) FROM TBLCAHAR
                                            WHERE CARI_KOD = @CARIKOD AND TARIH >= @BAS AND TARIH < @BIT), 0), 2);
SET @TALACAK = round(max(-@DEVIR, 0) + ifnull((SELECT sum(ALACAK) FROM TBLCAHAR
                                               WHERE CARI_KOD = @CARIKOD AND TARIH >= @BAS AND TARIH < @BIT), 0), 2);
