-- @params: @PLASIYERKODU TEXT
-- The sales delivery notes of the ERP not invoiced yet (waybill heads still open), of a
-- representative's customers (every customer's without a code), newest first, with the shipment
-- asked for.
SELECT f.TARIH AS TARIH, f.FATIRS_NO AS FATIRS_NO, ifnull(e.ACIK4, '') AS ACIK4, f.CARI_KODU AS CARI_KODU,
       c.cari_isim AS CARI_ISIM, f.ACIKLAMA AS ACIKLAMA, f.FATKALEM_ADEDI AS FATKALEM_ADEDI,
       f.GENELTOPLAM AS GENELTOPLAM
FROM TBLFATUIRS f
JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU
LEFT JOIN TBLFATUEK e ON e.SUBE_KODU = f.SUBE_KODU AND e.FKOD = f.FTIRSIP AND e.FATIRSNO = f.FATIRS_NO
                     AND e.CKOD = f.CARI_KODU
WHERE f.FTIRSIP = '3' AND f.TIPI = 2
  AND (ifnull(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU)
ORDER BY f.TARIH DESC, f.FATIRS_NO DESC;
