-- @params: @CARIKOD TEXT, @DAY INTEGER
-- The customer's products that stand still: those he bought before but not in the last DAY days,
-- that the main warehouse has in stock (the representative offers them again); the longest still
-- first.
SET @SINIR = date(getdate(), '-' || max(0, ifnull(@DAY, 30)) || ' days');
SELECT v.IMG, v.STOK_KODU AS stok_kodu, v.STOK_ADI AS stok_adi, v.URETICI_KODU, v.STOK_BAKIYE AS stok_bakiye,
       v.MARKA AS marka, v.ARAC_MARKA AS arac_marka, v.LISTE_FIAT, t.SON_TARIH
FROM (SELECT h.STOK_KODU, max(h.STHAR_TARIH) AS SON_TARIH
      FROM TBLSTHAR h
      WHERE h.STHAR_CARIKOD = @CARIKOD
      GROUP BY h.STOK_KODU
      HAVING max(h.STHAR_TARIH) < @SINIR) t
JOIN VW_LISTE v ON v.STOK_KODU = t.STOK_KODU
WHERE v.STOK_BAKIYE > 0
ORDER BY t.SON_TARIH, v.STOK_KODU;
