-- @params: @PLASIYERKODU TEXT
-- The watch lists of a representative's customers (of every customer without a code), with the
-- products' balances and list prices.
SELECT c.cari_kod AS cari_kod, c.cari_isim AS cari_isim, t.STOK_KODU AS stok_kodu, v.STOK_ADI AS stok_adi,
       v.URETICI_KODU AS URETICI_KODU, c.PLASIYER_KODU AS PLASIYER_KODU, t.KAYIT_ZAMANI AS KAYIT_ZAMANI,
       v.MARKA AS marka, v.STOK_BAKIYE AS STOK_BAKIYE, v.LISTE_FIAT AS LISTE_FIAT, t.MIKTAR AS MIKTAR
FROM tb_stoktakiplistesi t
JOIN TB_CARISABIT c ON c.cari_kod = t.CARI_KODU
JOIN VW_LISTE v ON v.STOK_KODU = t.STOK_KODU
WHERE ifnull(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU
ORDER BY c.cari_kod, t.KAYIT_ZAMANI;
