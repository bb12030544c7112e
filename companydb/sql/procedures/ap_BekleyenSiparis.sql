-- @params: @KILIT TEXT
-- Orders on the approval desk: waiting ('H') and those whose transfer failed ('X'); with KILIT
-- 'H' the locked ones stay out.
SELECT s.kilit_aciklama AS KILIT_SEBEP, s.siparis_no AS siparis_no, ifnull(b.SUBE_ADI, '') AS SUBEADI,
       s.tarih AS tarih, s.SEVKTIPI AS SEVKTIPI, s.SEVKFIRMA AS SEVKFIRMA, s.kilitli AS kilitli,
       s.cari_kodu AS cari_kodu, s.kosul_kodu AS KOSUL_KODU, s.plasiyer_kodu AS PLASIYER_KODU,
       s.muhasebe_onay AS muhasebe_onay, ifnull(c.cari_isim, '') AS cari_isim, ifnull(c.ilce, '') AS ILCE,
       ifnull(c.il, '') AS IL, s.genel_toplam AS genel_toplam, s.siparis_not AS siparis_not,
       s.onaylanmis AS ONAYLANMIS, ifnull(s.HATAACK, '') AS HATAACK, ifnull(s.kilit_sifre, '') AS kilit_sifre,
       ifnull(s.kilit_aciklama, '') AS KILIT_ACIKLAMA, s.gonderen_id AS GONDEREN_ID, s.ISNAKLIYE AS ISNAKLIYE
FROM tb_siparis s
LEFT JOIN TB_CARISABIT c ON c.cari_kod = s.cari_kodu
LEFT JOIN TB_SUBELER b ON b.SUBE_KODU = s.SUBE_KODU AND b.DEPO_KODU = s.DEPO_KODU
WHERE s.onaylanmis IN ('H', 'X')
  AND (ifnull(@KILIT, '') = '' OR s.kilitli = @KILIT)
ORDER BY s.siparis_no;
