-- @params: @PLASIYERKODU TEXT, @BASLAMA DATE, @BITIS DATE
-- The card payments of a representative's customers between two days (both whole); every
-- representative's when no code is given.
SELECT m.CARI_KOD AS cari_kod, c.cari_isim, c.PLASIYER_KODU, m.ISLEMTARIHI, m.BANKAADI, m.TAKSITSAYISI,
       m.KARTUZERINDEKIISIM, m.IS3D, m.TUTAR
FROM TB_POSMAKBUZ m
JOIN TB_CARISABIT c ON c.cari_kod = m.CARI_KOD
WHERE (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU)
  AND m.ISLEMTARIHI >= @BASLAMA AND m.ISLEMTARIHI < date(@BITIS, '+1 day')
ORDER BY m.ISLEMTARIHI, m.MAKBUZ_ID;
