-- @params: @CARIKOD TEXT, @DAY INTEGER
-- Products whose list price changed in the last DAY days: the price before the latest change
-- (FIAT1) and the list price now; the latest change first.
SET @SINIR = date(getdate(), '-' || max(0, ifnull(@DAY, 10)) || ' days');
SELECT v.IMG, v.STOK_KODU AS stok_kodu, v.STOK_ADI AS stok_adi, v.URETICI_KODU, v.STOK_DURUM AS stok_durum,
       v.MARKA AS marka, v.ARAC_MARKA AS arac_marka, f.ESKI_FIAT AS FIAT1, v.LISTE_FIAT, f.TARIH
FROM TB_FIYATDEGISIM f
JOIN VW_LISTE v ON v.STOK_KODU = f.STOK_KODU
WHERE f.TARIH >= @SINIR
  AND f.TARIH = (SELECT max(f2.TARIH) FROM TB_FIYATDEGISIM f2 WHERE f2.STOK_KODU = f.STOK_KODU)
ORDER BY f.TARIH DESC, v.STOK_KODU;
