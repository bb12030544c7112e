-- @params: @CARIKOD TEXT, @PLASIYERMI TEXT, @PLASIYERKODU TEXT, @TERMINALNO INTEGER, @TUMU BIT, @SIPARISNOT TEXT, @SEVKTIPI TEXT, @SEVKFIRMA TEXT, @GONDERENID TEXT, @NAKLIYE BIT, @SUBEKODU TEXT, @DEPOKODU INTEGER
-- Turns exactly the approved basket lines of the chosen view (the whole basket, or the lines this
-- user wrote) into an order waiting for approval, with its lines priced as the basket shows them,
-- and takes those lines out of the basket. The call is atomic: an error leaves basket and orders
-- as they were.
-- Line discounts: isk1..isk5 are levels 1-5, isk6 levels 6 and 7 with the extra discount together;
-- a special price becomes one discount on the list price, so that the line's gross price with its
-- discounts gives its net price.
SET @TUM = ifnull(@TUMU, 0);
IF NOT EXISTS (SELECT 1 FROM TB_CARISABIT WHERE cari_kod = @CARIKOD) THEN
  RAISE 'Cari hesap bulunamadı';
END IF;
SET @SATIR = (SELECT count(*) FROM VW_SEPET
              WHERE cari_kodu = @CARIKOD AND sp_onay = 1
                AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO)));
IF @SATIR = 0 THEN
  RAISE 'Sepette onaylanmış satır yok';
END IF;
SET @NAK = (CASE WHEN ifnull(@NAKLIYE, 0) <> 0 THEN 1 ELSE 0 END);
INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, gonderen_id, terminal_no,
                        muhasebe_onay, kosul_kodu, ISNAKLIYE, NAKLIYE_TUTAR, siparis_not, vade, SUBE_KODU, DEPO_KODU,
                        SEVKTIPI, SEVKFIRMA, onaylanmis, kilitli)
SELECT c.cari_kod, c.cari_kod, getdate(), ifnull(@PLASIYERMI, 'H'),
       CASE WHEN @PLASIYERMI = 'E' THEN ifnull(@PLASIYERKODU, '') ELSE c.PLASIYER_KODU END,
       ifnull(@GONDERENID, ''), ifnull(@TERMINALNO, 0), 'H', c.KOSUL_KODU, @NAK,
       CASE WHEN @NAK = 1 THEN ifnull((SELECT KARGO_UCRETI FROM tb_ayarlar ORDER BY AYAR_ID LIMIT 1), 0) ELSE 0 END,
       ifnull(@SIPARISNOT, ''), ifnull(k.VADE_GUN, 0), ifnull(@SUBEKODU, ''), ifnull(@DEPOKODU, 0),
       ifnull(@SEVKTIPI, ''), ifnull(@SEVKFIRMA, ''), 'H', 'H'
FROM TB_CARISABIT c
LEFT JOIN TB_KOSUL k ON k.KOSUL_KODU = c.KOSUL_KODU
WHERE c.cari_kod = @CARIKOD;
SET @SIPNO = last_insert_rowid();
INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani,
                             isk1, isk2, isk3, isk4, isk5, isk6, cep_isk, OZELFIYAT, sp_not, DEPO_KODU, kayit_id, SEPET_ID)
SELECT @SIPNO, row_number() OVER (ORDER BY INCKEYNO), cari_kodu, stok_kodu, miktar, LISTE_FIAT, NETMALIYET, KDV_ORANI,
       CASE WHEN OZELFIYAT > 0 THEN 0 ELSE ORAN1 END,
       CASE WHEN OZELFIYAT > 0 THEN 0 ELSE ORAN2 END,
       CASE WHEN OZELFIYAT > 0 THEN 0 ELSE ORAN3 END,
       CASE WHEN OZELFIYAT > 0 THEN 0 ELSE ORAN4 END,
       CASE WHEN OZELFIYAT > 0 THEN 0 WHEN KAMPANYA = 1 AND LISTE_FIAT > 0 THEN 100.0 * (1.0 - URUN_NETMALIYET / LISTE_FIAT)
            ELSE ORAN5 END,
       CASE WHEN OZELFIYAT > 0 THEN CASE WHEN LISTE_FIAT > 0 THEN 100.0 * (1.0 - NETMALIYET / LISTE_FIAT) ELSE 0 END
            WHEN KAMPANYA = 1 THEN cep_isk
            ELSE 100.0 * (1.0 - (1.0 - ORAN6 / 100.0) * (1.0 - ORAN7 / 100.0) * (1.0 - cep_isk / 100.0)) END,
       cep_isk, OZELFIYAT, sp_not, ifnull(@DEPOKODU, 0), kayit_id, INCKEYNO
FROM VW_SEPET
WHERE cari_kodu = @CARIKOD AND sp_onay = 1
  AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO))
ORDER BY INCKEYNO;
UPDATE tb_siparis
SET brut_toplam = (SELECT round(ifnull(sum(round(d.miktar * d.brutfiyat, 2)), 0), 2) FROM tb_siparisdetay d WHERE d.siparis_no = @SIPNO),
    iskonto = (SELECT round(ifnull(sum(round(d.miktar * d.brutfiyat, 2) - round(d.miktar * d.netfiyat, 2)), 0), 2)
               FROM tb_siparisdetay d WHERE d.siparis_no = @SIPNO),
    kdv = (SELECT round(ifnull(sum(round(round(d.miktar * d.netfiyat, 2) * (1.0 + d.kdv_orani / 100.0), 2)
                                   - round(d.miktar * d.netfiyat, 2)), 0), 2)
           FROM tb_siparisdetay d WHERE d.siparis_no = @SIPNO)
WHERE siparis_no = @SIPNO;
-- The cargo fee is part of what the customer pays (and what a payment first asks for).
UPDATE tb_siparis SET genel_toplam = round(brut_toplam - iskonto + kdv + ifnull(NAKLIYE_TUTAR, 0), 2) WHERE siparis_no = @SIPNO;
DELETE FROM tb_sepet WHERE inckeyno IN (SELECT SEPET_ID FROM tb_siparisdetay WHERE siparis_no = @SIPNO);
