-- @params:
-- Main categories: code, name.
SELECT GRUP_KODU, ACIKLAMA FROM TB_ANAGRUP ORDER BY ACIKLAMA;
