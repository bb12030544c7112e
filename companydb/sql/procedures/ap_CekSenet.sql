-- @params: @CARIKOD TEXT
-- The customer's cheques and notes still in the portfolio: those whose maturity is today or later,
-- in the order they fall due.
SELECT CASE TUR WHEN 'G' THEN 'Çek' ELSE 'Senet' END AS EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR,
       EVRAK_BILGI, SERINO, CIRO_TARIH, CIRO_ISIM
FROM TB_CEKSENET
WHERE CARI_KOD = @CARIKOD AND VADETARIH >= date(getdate())
ORDER BY VADETARIH, EVRAK_ID;
