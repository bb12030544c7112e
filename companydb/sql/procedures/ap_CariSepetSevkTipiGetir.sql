-- @params: @CARIKOD TEXT, @TIP BIT
-- Shipping types for the customer's order, after a placeholder row: the customer's own list when
-- he has one, else every active type; types for representatives only when TIP is set. SEVK_DETAY
-- tells when the customer last ordered with that type.
SELECT SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY FROM (
  SELECT 0 AS SIRA, '' AS SEVK_TIPI, 'Sevk şeklini seçiniz...' AS SEVK_ACIKLAMA, '' AS SEVK_DETAY
  UNION ALL
  SELECT t.SIRA, t.SEVK_TIPI, t.SEVK_ACIKLAMA,
         ifnull((SELECT 'Son sipariş ' || strftime('%d.%m.%Y', max(o.tarih)) FROM tb_siparis o
                 WHERE o.cari_kodu = @CARIKOD AND o.SEVKFIRMA = t.SEVK_TIPI HAVING max(o.tarih) IS NOT NULL), '')
  FROM TB_SEVKTIPI t
  WHERE t.AKTIF = 1
    AND (t.PLASIYER_OZEL = 0 OR ifnull(@TIP, 0) <> 0)
    AND (NOT EXISTS (SELECT 1 FROM TB_CARISEVKTIPI c WHERE c.CARI_KOD = @CARIKOD)
         OR EXISTS (SELECT 1 FROM TB_CARISEVKTIPI c WHERE c.CARI_KOD = @CARIKOD AND c.SEVK_TIPI = t.SEVK_TIPI))
)
ORDER BY SIRA;
