-- @params: @PLASIYERKODU TEXT
-- The ageing of a representative's customers (all customers when the code is NULL), one row each,
-- by region, representative and customer: the balance (debit - credit of every movement; a credit
-- balance is negative), the lock mark, the amount-weighted delay of the open debt in days (VADE) and
-- the open debt (VW_ACIKBORC) split by days past due: S1 not due yet (0 or less: the range's "-60"
-- side takes what falls due later too), S2 1-15, S3 16-30, S4 31-45, S5 46-90 and S6 more than 90
-- days (its "360" side takes anything older). S1 to S6 add up to the open debt.
WITH acik AS (
  SELECT CARI_KOD, sum(TUTAR) AS TUTAR, sum(TUTAR * GUN) AS ADAT,
         sum(CASE WHEN GUN <= 0 THEN TUTAR ELSE 0 END) AS S1,
         sum(CASE WHEN GUN > 0 AND GUN <= 15 THEN TUTAR ELSE 0 END) AS S2,
         sum(CASE WHEN GUN > 15 AND GUN <= 30 THEN TUTAR ELSE 0 END) AS S3,
         sum(CASE WHEN GUN > 30 AND GUN <= 45 THEN TUTAR ELSE 0 END) AS S4,
         sum(CASE WHEN GUN > 45 AND GUN <= 90 THEN TUTAR ELSE 0 END) AS S5,
         sum(CASE WHEN GUN > 90 THEN TUTAR ELSE 0 END) AS S6
  FROM VW_ACIKBORC
  GROUP BY CARI_KOD
)
SELECT ifnull(b.KOD_ACIKLAMA, '') AS KOD_ACIKLAMA, c.PLASIYER_KODU, c.il AS IL, c.ilce AS ILCE, c.cari_kod AS CARI_KOD,
       c.cari_isim AS CARI_ISIM, c.KOSUL_KODU,
       CASE WHEN ifnull(a.TUTAR, 0) > 0 THEN round(a.ADAT / a.TUTAR) ELSE 0 END AS VADE,
       round(ifnull((SELECT sum(h.BORC - h.ALACAK) FROM TBLCAHAR h WHERE h.CARI_KOD = c.cari_kod), 0), 2) AS BAKIYE,
       c.cari_durumu AS KILIT,
       round(ifnull(a.S1, 0), 2) AS S1, round(ifnull(a.S2, 0), 2) AS S2, round(ifnull(a.S3, 0), 2) AS S3,
       round(ifnull(a.S4, 0), 2) AS S4, round(ifnull(a.S5, 0), 2) AS S5, round(ifnull(a.S6, 0), 2) AS S6
FROM TB_CARISABIT c
LEFT JOIN TB_BOLGE b ON b.IL = c.il
LEFT JOIN acik a ON a.CARI_KOD = c.cari_kod
WHERE @PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU
ORDER BY b.KOD_ACIKLAMA, c.PLASIYER_KODU, c.cari_kod;
