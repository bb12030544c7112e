-- @params: @CARIKOD TEXT, @ILK DATE, @SON DATE
-- Products that came into stock between two days (both included): the quantity that came in, the
-- product's stock state, equivalents and list price. Products the distributor keeps from the web
-- are left out. Read through the movements' date index.
SELECT v.IMG, v.STOK_KODU AS stok_kodu, v.STOK_ADI AS stok_adi, v.URETICI_KODU AS uretici_kodu,
       g.MIKTAR AS STHAR_GCMIK, v.MUADIL AS muadil, v.MUADILID AS muadil_kod, v.STOK_DURUM AS stok_durum,
       v.MARKA AS marka, v.ARAC_MARKA AS arac_marka, v.LISTE_FIAT
FROM (SELECT h.STOK_KODU, sum(h.STHAR_GCMIK) AS MIKTAR, max(h.STHAR_TARIH) AS SON_TARIH
      FROM TBLSTHAR h
      WHERE h.STHAR_TARIH >= date(@ILK) AND h.STHAR_TARIH <= date(@SON) AND h.STHAR_GCKOD = 'G'
      GROUP BY h.STOK_KODU) g
JOIN VW_LISTE v ON v.STOK_KODU = g.STOK_KODU
WHERE v.WEB_GOSTER = 'E'
ORDER BY g.SON_TARIH DESC, v.STOK_KODU;
