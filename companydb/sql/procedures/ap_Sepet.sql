-- @params: @CARIKOD TEXT, @PLASIYERMI TEXT, @PLASIYERKODU TEXT, @TERMINALNO INTEGER, @TUMU BIT, @BRUTTUTAR REAL OUTPUT, @SATIRISK REAL OUTPUT, @TOPLAMISK REAL OUTPUT, @KDV REAL OUTPUT
-- The customer's basket: the whole basket (TUMU) or the lines this user wrote (same plasiyermi,
-- plasiyer_kodu and terminal_no), each priced for the customer. The totals cover the approved
-- lines: gross at list price, the line discounts (what is left after the general discounts 1-3),
-- all discounts, and VAT; net lines are rounded to kuruş first.
SET @TUM = ifnull(@TUMU, 0);
SELECT INCKEYNO, sp_onay, stok_kodu, STOK_ADI, IMG, sp_not, sepet_kayit, URETICI_KODU AS uretici_kodu, kayit_zamani,
       MARKA AS marka, MUADIL AS muadil, MUADILID AS muadil_kod, miktar,
       STOK_DURUM AS stok_durum, STOK_DURUM1 AS stok_durum1, STOK_DURUM2 AS stok_durum2, STOK_DURUM3 AS stok_durum3,
       TSTOKDURUM, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, STOK_BAKIYE3, OLCU_BR1 AS olcu_br1,
       LISTE_FIAT AS Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7, cep_isk, OZELFIYAT,
       NETMALIYET, KDVNETMALIYET, NETTOPLAM, KDVLINETTOPLAM, RAF_KODU AS raf_kodu, KAMPANYA, KDV_ORANI,
       plasiyermi, plasiyer_kodu, terminal_no
FROM VW_SEPET
WHERE cari_kodu = @CARIKOD
  AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO))
ORDER BY INCKEYNO;
SET @BRUTTUTAR = (SELECT round(ifnull(sum(BRUTTUTAR), 0), 2) FROM VW_SEPET
                  WHERE cari_kodu = @CARIKOD AND sp_onay = 1
                    AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO)));
SET @SATIRISK = (SELECT round(ifnull(sum(ARATUTAR - NETTOPLAM), 0), 2) FROM VW_SEPET
                 WHERE cari_kodu = @CARIKOD AND sp_onay = 1
                   AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO)));
SET @TOPLAMISK = (SELECT round(ifnull(sum(BRUTTUTAR - NETTOPLAM), 0), 2) FROM VW_SEPET
                  WHERE cari_kodu = @CARIKOD AND sp_onay = 1
                    AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO)));
SET @KDV = (SELECT round(ifnull(sum(KDVLINETTOPLAM - NETTOPLAM), 0), 2) FROM VW_SEPET
            WHERE cari_kodu = @CARIKOD AND sp_onay = 1
              AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO)));
