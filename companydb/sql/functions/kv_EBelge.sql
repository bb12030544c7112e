-- @params: @BELGENO TEXT, @CARIKOD TEXT
-- The number of electronic documents of a customer's invoice: greater than 0 when it has one.
(SELECT count(*) FROM TB_EBELGE WHERE BELGE_NO = @BELGENO AND CARI_KOD = @CARIKOD)
