-- @params: @PLASIYERKODU TEXT, @BASLANGIC DATE, @BITIS DATE
-- The web orders of a representative's customers (every customer when the code is NULL or empty)
-- dated from BASLANGIC to BITIS, both days whole, newest first: the customer's region (KOD1, from
-- his province) and representative (PLSKODU) beside the head of the order.
SET @ILK = date(ifnull(@BASLANGIC, '1900-01-01'));
SET @SON = date(ifnull(@BITIS, '2999-12-31'), '+1 day');
SELECT ifnull(b.KOD_ACIKLAMA, '') AS KOD1, s.siparis_no, c.PLASIYER_KODU AS PLSKODU, s.cari_kodu AS cari_kod,
       c.cari_isim, s.tarih, s.SEVKTIPI, s.SEVKFIRMA, s.entegre_no, s.onaylanmis, s.plasiyermi, s.plasiyer_kodu,
       s.genel_toplam, s.siparis_not, s.siparis_yanit
FROM tb_siparis s
JOIN TB_CARISABIT c ON c.cari_kod = s.cari_kodu
LEFT JOIN TB_BOLGE b ON b.IL = c.il
WHERE s.tarih >= @ILK AND s.tarih < @SON
  AND (ifnull(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU)
ORDER BY s.tarih DESC, s.siparis_no DESC;
