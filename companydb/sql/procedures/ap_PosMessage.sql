-- @params:
-- The payment alert of the back office: the oldest card payment not yet told of (customer code,
-- name, amount), marked as told, so that each payment is announced once. No row when there is none.
SET @MAKBUZ = (SELECT MAKBUZ_ID FROM TB_POSMAKBUZ WHERE BILDIRILDI = 0 ORDER BY ISLEMTARIHI, MAKBUZ_ID LIMIT 1);
SELECT m.CARI_KOD, c.cari_isim AS CARI_ISIM, m.TUTAR
FROM TB_POSMAKBUZ m
JOIN TB_CARISABIT c ON c.cari_kod = m.CARI_KOD
WHERE m.MAKBUZ_ID = @MAKBUZ;
UPDATE TB_POSMAKBUZ SET BILDIRILDI = 1 WHERE MAKBUZ_ID = @MAKBUZ;
