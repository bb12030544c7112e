-- @params:
-- The web catalogues offered beside the search, in the distributor's order.
SELECT KATALOG_ISIM AS katalogisim, KATALOG_ADRES AS katalogadres
FROM TB_KATALOG
ORDER BY SIRA, KATALOG_ID;
