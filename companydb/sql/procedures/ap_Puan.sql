-- @params: @CARIKOD TEXT
-- The loyalty points of the customer's invoices of the last twelve months: one point per full 100 of
-- a sales invoice without VAT; a return takes the points of its amount back.
SELECT TARIH, FATIRS_NO AS BELGE_NO,
       CASE FTIRSIP WHEN '1' THEN 'Satış faturası' ELSE 'İade faturası' END AS ACIKLAMA,
       CASE FTIRSIP WHEN '1' THEN 1 ELSE -1 END * CAST((GENELTOPLAM - KDV) / 100 AS INTEGER) AS PUAN
FROM TBLFATUIRS
WHERE CARI_KODU = @CARIKOD AND FTIRSIP IN ('1', '2') AND TARIH >= date(getdate(), '-1 year')
ORDER BY TARIH, FATIRS_NO;
