-- Views. VW_LISTE is the product as every list shows it (stock states, balances, list price in TL);
-- VW_CARIISKONTO, VW_CARINET and VW_CARIFIYAT add one customer's seven discount levels, net and
-- VAT-inclusive cost; VW_SEPET is a basket line priced for its customer. The price views are
-- written so that SQLite flattens them into the statement that reads them: a filter on CARI_KOD
-- and STOK_ID or STOK_KODU reaches the tables' keys, never a scan.

-- Stock state of a warehouse balance: in stock above the critical quantity, critical down to one
-- piece; an empty warehouse tells why from the product's supply state.
CREATE VIEW VW_LISTE AS
SELECT
  s.STOK_ID,
  s.STOK_KODU AS STOK_KODU,
  s.STOK_ADI AS STOK_ADI,
  s.URETICI_KODU AS URETICI_KODU,
  s.MARKA AS MARKA,
  s.GRUP_KODU AS GRUP_KODU,
  s.KOD_1 AS KOD_1,
  s.KOD_2 AS KOD_2,
  s.MUADILID AS MUADILID,
  s.MUADILID AS MUADIL_GRUP,
  s.ONCEKI_KOD,
  s.ACIKLAMA, s.ACIKLAMA1, s.ACIKLAMA2,
  s.OLCU_BR1, s.BR1_PAYDA, s.BR2_PAYDA,
  s.KDV_ORANI,
  s.RAF_KODU,
  s.ISKONTO_KISIT AS KISIT,
  s.UYARI,
  s.YENI,
  s.WEB_GOSTER,
  s.STOKPUAN, s.STOKPUANDEGER,
  s.RENK1, s.RENK2,
  s.ALIS_FIAT1,
  s.TEDARIKCI_STOK,
  s.RESIM_ID,
  CASE WHEN s.RESIM_ID > 0 THEN 1 ELSE 0 END AS IMG,
  s.NOT_VAR AS STOKNOT,
  CASE WHEN s.TEDARIKCI_STOK > 0 THEN 1 ELSE 0 END AS TSTOKDURUM,
  ifnull(b.BAKIYE0, 0) AS STOK_BAKIYE,
  ifnull(b.BAKIYE1, 0) AS STOK_BAKIYE1,
  ifnull(b.BAKIYE2, 0) AS STOK_BAKIYE2,
  ifnull(b.BAKIYE3, 0) AS STOK_BAKIYE3,
  ifnull(b.GIRIS_MIK, 0) AS GIRISMIK,
  ifnull(b.CIKIS_MIK, 0) AS CIKISMIK,
  CASE WHEN ifnull(b.BAKIYE0, 0) > s.KRITIK_MIKTAR THEN '1VAR' WHEN ifnull(b.BAKIYE0, 0) > 0 THEN '2KRT'
       WHEN s.TEDARIK_DURUMU = 'YOL' THEN '3YOL' WHEN s.TEDARIK_DURUMU = 'MAL' THEN '3MAL'
       WHEN s.TEDARIK_DURUMU = 'ARA' THEN '3ARA' WHEN s.TEDARIK_DURUMU = 'SU' THEN '4SU' ELSE '5YOK' END AS STOK_DURUM,
  CASE WHEN ifnull(b.BAKIYE1, 0) > s.KRITIK_MIKTAR THEN '1VAR' WHEN ifnull(b.BAKIYE1, 0) > 0 THEN '2KRT'
       WHEN s.TEDARIK_DURUMU = 'YOL' THEN '3YOL' WHEN s.TEDARIK_DURUMU = 'MAL' THEN '3MAL'
       WHEN s.TEDARIK_DURUMU = 'ARA' THEN '3ARA' WHEN s.TEDARIK_DURUMU = 'SU' THEN '4SU' ELSE '5YOK' END AS STOK_DURUM1,
  CASE WHEN ifnull(b.BAKIYE2, 0) > s.KRITIK_MIKTAR THEN '1VAR' WHEN ifnull(b.BAKIYE2, 0) > 0 THEN '2KRT'
       WHEN s.TEDARIK_DURUMU = 'YOL' THEN '3YOL' WHEN s.TEDARIK_DURUMU = 'MAL' THEN '3MAL'
       WHEN s.TEDARIK_DURUMU = 'ARA' THEN '3ARA' WHEN s.TEDARIK_DURUMU = 'SU' THEN '4SU' ELSE '5YOK' END AS STOK_DURUM2,
  CASE WHEN ifnull(b.BAKIYE3, 0) > s.KRITIK_MIKTAR THEN '1VAR' WHEN ifnull(b.BAKIYE3, 0) > 0 THEN '2KRT'
       WHEN s.TEDARIK_DURUMU = 'YOL' THEN '3YOL' WHEN s.TEDARIK_DURUMU = 'MAL' THEN '3MAL'
       WHEN s.TEDARIK_DURUMU = 'ARA' THEN '3ARA' WHEN s.TEDARIK_DURUMU = 'SU' THEN '4SU' ELSE '5YOK' END AS STOK_DURUM3,
  -- 1: an equivalent is in stock in the main warehouse, 2: equivalents exist but none is in stock
  CASE WHEN s.MUADILID = 0 THEN 0
       WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m JOIN TB_STOKBAKIYE mb ON mb.STOK_ID = m.STOK_ID
                    WHERE m.MUADILID > 0 AND m.MUADILID = s.MUADILID AND m.STOK_ID <> s.STOK_ID AND mb.BAKIYE0 > 0) THEN 1
       WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m
                    WHERE m.MUADILID > 0 AND m.MUADILID = s.MUADILID AND m.STOK_ID <> s.STOK_ID) THEN 2
       ELSE 0 END AS MUADIL,
  s.TAMAMLAYICI_VAR AS TAMAMLAYICI,
  s.ARAC_MARKA,
  s.DOVIZ_ID,
  CASE WHEN s.DOVIZ_ID > 0 THEN s.DOV_FIAT ELSE 0 END AS DOV_FIAT,
  CASE WHEN s.DOVIZ_ID > 0 THEN ifnull(d.DOVIZ_ADI, '') ELSE 'TL' END AS DOVIZ_ACIKLAMA,
  CASE WHEN s.DOVIZ_ID > 0 THEN round(s.DOV_FIAT * ifnull(d.DOVIZ_DEGER, 0), 2) ELSE s.SATIS_FIAT1 END AS LISTE_FIAT
FROM TB_STOKSABIT s
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID
LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_ID;

-- The seven discount levels of a product for a customer. The customer '' stands for "no customer":
-- list prices without discounts. Levels: 1-3 the condition code's general discounts, 4 the
-- condition's supplier discount (a row for the supplier, else the row for every supplier),
-- 5 the running campaign, 6 the condition's main-category discount, 7 the customer's own discount.
-- A net-price campaign (type 1) replaces the discounts: its price is the net cost and level 5 shows
-- the campaign's distance from the list price.
CREATE VIEW VW_CARIISKONTO AS
SELECT
  c.CARI_KOD,
  c.CARPAN,
  v.*,
  ifnull(km.KMP_TIPI, 0) AS KAMPANYA,
  CASE WHEN km.KMP_TIPI IS NULL THEN 0 ELSE 1 END AS KMP_ACIKLAMA,
  ifnull(km.KMP_FIAT, 0) AS KMP_FIAT,
  CASE WHEN km.KMP_TIPI = 1 THEN 0 ELSE ifnull(k.ISK1, 0) END AS ORAN1,
  CASE WHEN km.KMP_TIPI = 1 THEN 0 ELSE ifnull(k.ISK2, 0) END AS ORAN2,
  CASE WHEN km.KMP_TIPI = 1 THEN 0 ELSE ifnull(k.ISK3, 0) END AS ORAN3,
  CASE WHEN km.KMP_TIPI = 1 THEN 0 ELSE ifnull(i.ISK4, ifnull(i0.ISK4, 0)) END AS ORAN4,
  CASE km.KMP_TIPI WHEN 2 THEN km.KMP_ORAN
                   WHEN 1 THEN CASE WHEN v.LISTE_FIAT > 0 THEN round(100.0 * (1.0 - km.KMP_FIAT / v.LISTE_FIAT), 2) ELSE 0 END
                   ELSE 0 END AS ORAN5,
  CASE WHEN km.KMP_TIPI = 1 THEN 0 ELSE ifnull(g.ISK6, 0) END AS ORAN6,
  CASE WHEN km.KMP_TIPI = 1 THEN 0 ELSE c.EK_ISKONTO END AS ORAN7
FROM (SELECT cari_kod AS CARI_KOD, KOSUL_KODU, EK_ISKONTO,
             CASE WHEN ifnull(kl_carpan, 0) > 0 THEN kl_carpan ELSE 1 END AS CARPAN
      FROM TB_CARISABIT
      UNION ALL
      SELECT '', '', 0, 1) c
JOIN VW_LISTE v
LEFT JOIN TB_KOSUL k ON k.KOSUL_KODU = c.KOSUL_KODU
LEFT JOIN TB_ISKONTO i ON i.KOSUL_KODU = c.KOSUL_KODU AND i.MARKA = v.MARKA
LEFT JOIN TB_ISKONTO i0 ON i0.KOSUL_KODU = c.KOSUL_KODU AND i0.MARKA = ''
LEFT JOIN TB_GRUPISKONTO g ON g.KOSUL_KODU = c.KOSUL_KODU AND g.GRUP_KODU = v.GRUP_KODU
LEFT JOIN TB_KAMPANYA km ON km.STOK_ID = v.STOK_ID
                        AND km.BASLANGIC <= date(getdate()) AND km.BITIS >= date(getdate());

-- Net cost: the list price with the seven levels compounded (or the net campaign price).
CREATE VIEW VW_CARINET AS
SELECT
  x.*,
  CASE WHEN x.KAMPANYA = 1 THEN x.KMP_FIAT
       ELSE round(x.LISTE_FIAT * (1.0 - x.ORAN1 / 100.0) * (1.0 - x.ORAN2 / 100.0) * (1.0 - x.ORAN3 / 100.0)
                  * (1.0 - x.ORAN4 / 100.0) * (1.0 - x.ORAN5 / 100.0) * (1.0 - x.ORAN6 / 100.0)
                  * (1.0 - x.ORAN7 / 100.0), 4) END AS NETMALIYET
FROM VW_CARIISKONTO x;

-- VAT-inclusive cost and the customer's own selling price (his multiplier kl_carpan on it).
CREATE VIEW VW_CARIFIYAT AS
SELECT
  y.*,
  round(y.NETMALIYET * (1.0 + y.KDV_ORANI / 100.0), 4) AS KDVNETMALIYET,
  round(round(y.NETMALIYET * (1.0 + y.KDV_ORANI / 100.0), 4) * y.CARPAN, 2) AS SIZIN_FIAT
FROM VW_CARINET y;

-- A basket line priced for its customer. A special price replaces the net cost; the
-- representative's extra discount (cep_isk) comes on top. Line totals are rounded to kuruş.
CREATE VIEW VW_SEPET AS
SELECT
  z.*,
  round(z.NETMALIYET * (1.0 + z.KDV_ORANI / 100.0), 4) AS KDVNETMALIYET,
  round(z.miktar * z.NETMALIYET, 2) AS NETTOPLAM,
  round(round(z.miktar * z.NETMALIYET, 2) * (1.0 + z.KDV_ORANI / 100.0), 2) AS KDVLINETTOPLAM
FROM (
  SELECT
    sp.inckeyno AS INCKEYNO,
    sp.sp_onay,
    sp.cari_kodu,
    sp.plasiyermi,
    sp.plasiyer_kodu,
    sp.terminal_no,
    sp.kayit_id,
    sp.kayit_id AS sepet_kayit,
    sp.kayit_zamani,
    sp.stok_kodu,
    ifnull(sp.sp_not, '') AS sp_not,
    sp.miktar,
    ifnull(sp.cep_isk, 0) AS cep_isk,
    ifnull(sp.OZELFIYAT, 0) AS OZELFIYAT,
    f.STOK_ID, f.STOK_ADI, f.IMG, f.URETICI_KODU, f.MARKA, f.MUADIL, f.MUADILID,
    f.STOK_DURUM, f.STOK_DURUM1, f.STOK_DURUM2, f.STOK_DURUM3, f.TSTOKDURUM,
    f.STOK_BAKIYE, f.STOK_BAKIYE1, f.STOK_BAKIYE2, f.STOK_BAKIYE3,
    f.OLCU_BR1, f.KDV_ORANI, f.RAF_KODU, f.KAMPANYA,
    f.LISTE_FIAT, f.ORAN1, f.ORAN2, f.ORAN3, f.ORAN4, f.ORAN5, f.ORAN6, f.ORAN7,
    f.NETMALIYET AS URUN_NETMALIYET,
    round((CASE WHEN ifnull(sp.OZELFIYAT, 0) > 0 THEN sp.OZELFIYAT ELSE f.NETMALIYET END)
          * (1.0 - ifnull(sp.cep_isk, 0) / 100.0), 4) AS NETMALIYET,
    round(sp.miktar * f.LISTE_FIAT, 2) AS BRUTTUTAR,
    -- the line after the general discounts only (levels 1-3): what is left are line discounts
    round(sp.miktar * f.LISTE_FIAT * (1.0 - f.ORAN1 / 100.0) * (1.0 - f.ORAN2 / 100.0) * (1.0 - f.ORAN3 / 100.0), 2) AS ARATUTAR
  FROM tb_sepet sp
  JOIN VW_CARIFIYAT f ON f.CARI_KOD = sp.cari_kodu AND f.STOK_KODU = sp.stok_kodu
) z;

CREATE VIEW VW_CARI AS
SELECT cari_kod, cari_isim, adres1, il, ilce, tel1, email, cari_durumu, AYNICARI, IS_KARGOLIMIT, KOSUL_KODU,
       PLASIYER_KODU, CARICARPAN, ODEME_TIPI
FROM TB_CARISABIT;

CREATE VIEW VW_CARIBAKIYE AS
SELECT c.cari_kod, c.cari_isim, c.tel1, c.il, c.ilce,
       round(ifnull((SELECT sum(h.BORC - h.ALACAK) FROM TBLCAHAR h WHERE h.CARI_KOD = c.cari_kod), 0), 2) AS BAKIYE_R,
       c.PLASIYER_KODU, c.KOSUL_KODU AS Kosul_Kodu, c.AYNICARI
FROM TB_CARISABIT c;

CREATE VIEW VW_MARKA AS
SELECT MARKA, ACIKLAMA FROM TB_TEDARIKCI;

-- Open baskets per customer: number of lines and their gross value.
CREATE VIEW vw_pls_aciksepet AS
SELECT c.cari_kod AS cari_kodu, c.cari_isim, c.ilce, c.il, c.PLASIYER_KODU,
       count(*) AS KALEMADET, round(sum(sp.miktar * v.LISTE_FIAT), 2) AS TUTAR
FROM tb_sepet sp
JOIN TB_CARISABIT c ON c.cari_kod = sp.cari_kodu
JOIN VW_LISTE v ON v.STOK_KODU = sp.stok_kodu
GROUP BY c.cari_kod;

CREATE VIEW vw_musteri_aciksepet AS
SELECT c.cari_kod AS cari_kodu, c.cari_isim, c.ilce, c.il, c.PLASIYER_KODU, c.AYNICARI,
       max(sp.kayit_zamani) AS KAYITTARIH,
       count(*) AS KALEMADET, round(sum(sp.miktar * v.LISTE_FIAT), 2) AS TUTAR
FROM tb_sepet sp
JOIN TB_CARISABIT c ON c.cari_kod = sp.cari_kodu
JOIN VW_LISTE v ON v.STOK_KODU = sp.stok_kodu
GROUP BY c.cari_kod;

-- ERP customer orders still waiting for delivery, one row per order.
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT m.FATIRS_NO AS sipno, m.CARI_KODU AS cari_kod, ifnull(c.cari_isim, '') AS cari_isim, m.TARIH AS Tarih
FROM TBLSIPAMAS m
LEFT JOIN TB_CARISABIT c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = '6'
  AND EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.FISNO = m.FATIRS_NO AND t.STHAR_FTIRSIP = m.FTIRSIP
              AND t.STHAR_GCMIK > t.FIRMA_DOVTUT);

CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO, m.CARI_KODU AS CARI_KOD, ifnull(c.cari_isim, '') AS CARI_ISIM, m.TARIH
FROM TBLSIPAMAS m
LEFT JOIN TB_CARISABIT c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = '6';

CREATE VIEW vw_tamamlayici_grupstok AS
SELECT d.stok_kodu, u.aciklama, u.tamamlayici_id
FROM tb_tamamlayici_urundetay d
JOIN tb_tamamlayici_urun u ON u.tamamlayici_id = d.tamamlayici_id;

-- Pictures by product code, as the ERP's document table shows them.
CREATE VIEW TBLEVRAK AS
SELECT s.STOK_KODU AS KOD, r.DOSYAADI, r.BILGI
FROM TB_STOKSABIT s
JOIN TB_RESIM r ON r.RESIM_ID = s.RESIM_ID
WHERE s.RESIM_ID > 0;
