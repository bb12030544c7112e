-- @params:
-- The critical stock report: products whose main-warehouse balance is down to the critical
-- quantity (read through the kept stock state), with the period's movements, the open customer
-- and supplier orders, and prices. The upper stock level is four times the critical quantity.
SELECT s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU, s.MARKA AS marka, s.KOD_2,
       s.ACIKLAMA AS KOD_3, ifnull(b.GIRIS_MIK, 0) AS GIRIS_MIK, ifnull(b.CIKIS_MIK, 0) AS CIKIS_MIK,
       ifnull(b.BAKIYE0, 0) AS STOK_BAKIYE, s.KRITIK_MIKTAR AS asgari_stok, s.KRITIK_MIKTAR * 4 AS AZAMI_STOK,
       ifnull((SELECT sum(t.STHAR_GCMIK - t.FIRMA_DOVTUT) FROM TBLSIPATRA t
               WHERE t.STOK_KODU = s.STOK_KODU AND t.STHAR_GCKOD = 'C'), 0) AS STOK_MUSSIPMIK,
       ifnull((SELECT sum(t.STHAR_GCMIK - t.FIRMA_DOVTUT) FROM TBLSIPATRA t
               WHERE t.STOK_KODU = s.STOK_KODU AND t.STHAR_GCKOD = 'G'), 0) AS stok_satsipmik,
       v.LISTE_FIAT AS SATIS_FIAT1,
       CASE WHEN k.KMP_TIPI = 1 THEN k.KMP_FIAT
            WHEN k.KMP_TIPI = 2 THEN round(v.LISTE_FIAT * (1.0 - k.KMP_ORAN / 100.0), 2) ELSE 0 END AS SATIS_FIAT2,
       s.ALIS_FIAT1, round(s.ALIS_FIAT1 * 1.05, 2) AS ALIS_FIAT2
FROM TB_STOKSABIT s
JOIN VW_LISTE v ON v.STOK_ID = s.STOK_ID
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID
LEFT JOIN TB_KAMPANYA k ON k.STOK_ID = s.STOK_ID AND k.BASLANGIC <= date(getdate()) AND k.BITIS >= date(getdate())
WHERE s.DEPO_DURUMU = '2KRT'
ORDER BY s.MARKA, s.STOK_KODU;
