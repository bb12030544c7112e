-- @params: @PLASIYERKODU TEXT, @BAS INTEGER, @BIT INTEGER
-- The share of returns and of each way of payment in the sales of a representative's customers
-- (every customer when the code is NULL) in the months BAS to BIT of the current year, from the
-- ERP's account movements: sales are the sales invoices ('B'), returns the return invoices ('C'),
-- payments by kind the cheques ('G'), notes ('E'), cash ('D'), transfers ('H') and card payments
-- ('K'). MIKTAR is the percentage of the sales, 0 when there were none.
SET @YIL = strftime('%Y', getdate());
SET @ILK = printf('%s-%02d-01', @YIL, max(1, min(12, ifnull(@BAS, 1))));
SET @SON = date(printf('%s-%02d-01', @YIL, max(1, min(12, ifnull(@BIT, 12)))), '+1 month');
WITH hareket AS (
  SELECT h.HAREKET_TURU, h.BORC, h.ALACAK
  FROM TBLCAHAR h
  JOIN TB_CARISABIT c ON c.cari_kod = h.CARI_KOD
  WHERE h.TARIH >= @ILK AND h.TARIH < @SON
    AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU)
),
toplam AS (
  SELECT ifnull(sum(CASE WHEN HAREKET_TURU = 'B' THEN BORC END), 0) AS SATIS,
         ifnull(sum(CASE WHEN HAREKET_TURU = 'C' THEN ALACAK END), 0) AS IADE,
         ifnull(sum(CASE WHEN HAREKET_TURU = 'G' THEN ALACAK END), 0) AS CEK,
         ifnull(sum(CASE WHEN HAREKET_TURU = 'E' THEN ALACAK END), 0) AS SENET,
         ifnull(sum(CASE WHEN HAREKET_TURU = 'D' THEN ALACAK END), 0) AS NAKIT,
         ifnull(sum(CASE WHEN HAREKET_TURU = 'H' THEN ALACAK END), 0) AS HAVALE,
         ifnull(sum(CASE WHEN HAREKET_TURU = 'K' THEN ALACAK END), 0) AS KKARTI
  FROM hareket
)
SELECT ISLEM, CASE WHEN SATIS > 0 THEN round(TUTAR * 100.0 / SATIS, 2) ELSE 0 END AS MIKTAR
FROM (SELECT 1 AS SIRA, 'IADEYUZDE' AS ISLEM, IADE AS TUTAR, SATIS FROM toplam
      UNION ALL SELECT 2, 'CEKODEMEYUZDE', CEK, SATIS FROM toplam
      UNION ALL SELECT 3, 'SENETODEMEYUZDE', SENET, SATIS FROM toplam
      UNION ALL SELECT 4, 'NAKITODEMEYUZDE', NAKIT, SATIS FROM toplam
      UNION ALL SELECT 5, 'HAVALEODEMEYUZDE', HAVALE, SATIS FROM toplam
      UNION ALL SELECT 6, 'KKARTIODEMEYUZDE', KKARTI, SATIS FROM toplam)
ORDER BY SIRA;
