-- @params: @PLASIYERKODU TEXT, @BASLANGIC DATE, @BITIS DATE
-- The lines of the orders ap_SiparisAnaliz lists for the same arguments, linked to them by
-- siparis_no: the net price the order saved for the line (the gross price with its six discounts,
-- kept so by a trigger when they change), the net amount rounded to kuruş and the same with the
-- line's VAT. The stock state is the product's at the main warehouse now.
SET @ILK = date(ifnull(@BASLANGIC, '1900-01-01'));
SET @SON = date(ifnull(@BITIS, '2999-12-31'), '+1 day');
WITH satir AS (
  SELECT d.siparis_no, d.SIRA, d.inckeyno, d.stok_kodu, d.cari_kodu, d.miktar, d.kdv_orani,
         d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, d.kayit_id, s.gonderen_id, d.netfiyat AS net
  FROM tb_siparis s
  JOIN TB_CARISABIT c ON c.cari_kod = s.cari_kodu
  JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no
  WHERE s.tarih >= @ILK AND s.tarih < @SON
    AND (ifnull(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU)
)
SELECT l.siparis_no, l.stok_kodu, ifnull(k.STOK_ADI, '') AS stok_adi, ifnull(l.cari_kodu, '') AS CARI_KODU, l.miktar,
       ifnull(k.DEPO_DURUMU, '') AS STOK_DURUM, l.isk1 AS ISK1, l.isk2 AS ISK2, l.isk3 AS ISK3, l.isk4 AS ISK4,
       l.isk5 AS ISK5, l.isk6 AS ISK6, l.kayit_id AS KAYIT_ID, l.gonderen_id AS GONDEREN_ID, l.net AS net_fiat,
       round(l.miktar * l.net, 2) AS nettutar,
       round(round(l.miktar * l.net, 2) * (1.0 + l.kdv_orani / 100.0), 2) AS kdvnettutar
FROM satir l
LEFT JOIN TB_STOKSABIT k ON k.STOK_KODU = l.stok_kodu
ORDER BY l.siparis_no DESC, l.SIRA, l.inckeyno;
