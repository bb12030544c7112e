-- @params: @KOD TEXT
-- Sub categories of a main category; KOD is the main category's code followed by "%" (sub
-- category codes start with it).
SELECT KOD, ACIKLAMA FROM TB_ALTGRUP WHERE KOD LIKE ifnull(@KOD, '') ORDER BY ACIKLAMA;
