-- @params: @CARIKOD TEXT
-- The customer's fifty best sellers of the last twelve months, by the quantity he bought.
SET @BAS = date(getdate(), '-12 months');
SELECT v.IMG, v.STOK_KODU AS stok_kodu, v.STOK_ADI AS stok_adi, v.URETICI_KODU, v.STOK_DURUM AS stok_durum,
       v.MARKA AS marka, v.ARAC_MARKA AS arac_marka, v.LISTE_FIAT, t.MIKTAR
FROM (SELECT h.STOK_KODU, sum(h.STHAR_GCMIK) AS MIKTAR
      FROM TBLSTHAR h
      WHERE h.STHAR_CARIKOD = @CARIKOD AND h.STHAR_GCKOD = 'C' AND h.STHAR_TARIH >= @BAS
      GROUP BY h.STOK_KODU
      ORDER BY MIKTAR DESC, h.STOK_KODU
      LIMIT 50) t
JOIN VW_LISTE v ON v.STOK_KODU = t.STOK_KODU
WHERE v.WEB_GOSTER = 'E'
ORDER BY t.MIKTAR DESC, v.STOK_KODU;
