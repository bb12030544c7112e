-- @params:
-- The distributor's bank accounts that take payments.
SELECT BANKA_ADI AS banka_adi, SUBESI AS subesi, HESAP_NO AS hesap_no, IBAN_NO AS iban_no, ACIKLAMA AS aciklama
FROM TB_BANKAHESAP
WHERE AKTIF = 1
ORDER BY HESAP_ID;
