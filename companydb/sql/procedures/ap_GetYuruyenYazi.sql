-- @params: @PLAKODU TEXT, @CARIKOD TEXT
-- The scrolling texts valid now for a representative (PLAKODU) or a dealer (CARIKOD): those for
-- everybody and those addressed to the user, in their order.
SELECT YAZI AS yazi, SURE AS sure
FROM TB_YURUYENYAZI
WHERE BASLAMA_ZAMANI <= getdate() AND BITIS_ZAMANI >= substr(getdate(), 1, 10)
  AND ((PLASIYER_KODU = '' AND CARI_KOD = '')
       OR (ifnull(@PLAKODU, '') <> '' AND PLASIYER_KODU = @PLAKODU)
       OR (ifnull(@CARIKOD, '') <> '' AND CARI_KOD = @CARIKOD))
ORDER BY SIRA, INCKEYNO;
