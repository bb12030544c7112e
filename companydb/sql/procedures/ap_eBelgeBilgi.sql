-- @params: @BELGENO TEXT
-- The electronic document of an invoice number: its type and identifier, as the e-document viewer
-- is asked with. No row when the invoice has none.
SELECT TIP, UUID FROM TB_EBELGE WHERE BELGE_NO = @BELGENO ORDER BY CARI_KOD LIMIT 1;
