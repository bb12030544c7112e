-- @params: @PLSKODU TEXT, @BAS DATE, @BIT DATE
-- A representative's visits from BAS to BIT (every representative's when the code is NULL): one row
-- per customer and day with a visit record or a collection, with the customer's representative,
-- name, province, district and the sum of that day's collections (TAHSILAT).
WITH gunler AS (
  SELECT cari_kod AS CARI_KOD, tarih AS TARIH FROM TB_ZIYARET WHERE tarih >= @BAS AND tarih <= @BIT
  UNION
  SELECT TL_CARIKOD, TL_TARIH FROM TB_TAHSILATLISTESI WHERE TL_TARIH >= @BAS AND TL_TARIH <= @BIT
)
SELECT c.PLASIYER_KODU, g.TARIH, g.CARI_KOD, c.cari_isim AS CARI_ISIM, c.il AS IL, c.ilce AS ILCE,
       round(ifnull((SELECT sum(t.TL_MIKTAR) FROM TB_TAHSILATLISTESI t
                     WHERE t.TL_CARIKOD = g.CARI_KOD AND t.TL_TARIH = g.TARIH), 0), 2) AS TAHSILAT
FROM gunler g
JOIN TB_CARISABIT c ON c.cari_kod = g.CARI_KOD
WHERE @PLSKODU IS NULL OR c.PLASIYER_KODU = @PLSKODU
ORDER BY g.TARIH, c.PLASIYER_KODU, g.CARI_KOD;
