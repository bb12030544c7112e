-- @params: @CARIKOD TEXT
-- The monthly BA/BS figures of a customer (every customer when no code is given): per month the
-- sales invoices to him (BS) and the invoices from him, his returns (BA), counted and summed
-- without VAT, for the months whose sum reaches the notification limit of 5,000.
SELECT f.CARI_KODU, c.cari_isim AS CARI_ISIM, ifnull(v.VERGI_DAIRESI, '') AS vergi_dairesi,
       ifnull(v.VERGI_NO, '') AS vergi_no, substr(f.TARIH, 1, 4) || '/' || substr(f.TARIH, 6, 2) AS AY,
       count(*) AS BELGE_ADEDI, CASE f.FTIRSIP WHEN '1' THEN 'BS' ELSE 'BA' END AS TIP,
       round(sum(f.GENELTOPLAM - f.KDV), 2) AS NETTOPLAM
FROM TBLFATUIRS f
JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU
LEFT JOIN TB_CARIVERGI v ON v.CARI_KOD = f.CARI_KODU
WHERE f.FTIRSIP IN ('1', '2') AND (@CARIKOD IS NULL OR f.CARI_KODU = @CARIKOD)
GROUP BY f.CARI_KODU, substr(f.TARIH, 1, 7), f.FTIRSIP
HAVING sum(f.GENELTOPLAM - f.KDV) >= 5000
ORDER BY f.CARI_KODU, AY, TIP DESC;
