-- @params: @CARIKOD TEXT, @TBORC REAL OUTPUT, @TALACAK REAL OUTPUT, @CARIISIM VARCHAR(100) OUTPUT, @CARIADRES VARCHAR(100) OUTPUT, @CARIL VARCHAR(30) OUTPUT, @CARIILCE VARCHAR(30) OUTPUT, @CARITEL VARCHAR(30) OUTPUT
-- The printable account statement of any customer: the rows and totals of the statement page
-- (ap_CariHareket) and the customer's name, address, province, district and telephone for the
-- report's head (empty for an unknown code).
EXEC ap_CariHareket @CARIKOD, @TBORC OUTPUT, @TALACAK OUTPUT;
SET @CARIISIM = ifnull((SELECT substr(cari_isim, 1, 100) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARIADRES = ifnull((SELECT substr(adres1, 1, 100) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARIL = ifnull((SELECT substr(il, 1, 30) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARIILCE = ifnull((SELECT substr(ilce, 1, 30) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARITEL = ifnull((SELECT substr(tel1, 1, 30) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
