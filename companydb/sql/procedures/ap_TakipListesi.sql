-- @params: @CARIKOD TEXT
-- A customer's watch list with each product's stock state now.
SELECT t.INCKEYNO, t.STOK_KODU AS stok_kodu, v.STOK_ADI AS stok_Adi, v.MARKA AS MARKA, v.URETICI_KODU AS URETICI_KODU,
       t.MIKTAR AS miktar, v.STOK_DURUM AS stok_durum
FROM tb_stoktakiplistesi t
JOIN VW_LISTE v ON v.STOK_KODU = t.STOK_KODU
WHERE t.CARI_KODU = @CARIKOD
ORDER BY t.INCKEYNO;
