-- @params: @PLAKODU TEXT, @CARIKOD TEXT, @TERMINALNO INTEGER, @YERI TEXT
-- The notification due for the place (A at login, P while the program runs) for the user: valid
-- now, for everybody or addressed to him, and not yet shown on this terminal to this user (a
-- login notification is never recorded, so it comes at every login while it is valid).
SELECT r.INCKEYNO, r.TIP, r.ACIKLAMA, r.RESIM
FROM TB_REKLAM r
WHERE r.YERI = @YERI AND r.BASLAMA_ZAMANI <= getdate() AND r.BITIS_ZAMANI >= substr(getdate(), 1, 10)
  AND ((r.PLASIYER_KODU = '' AND r.CARI_KOD = '')
       OR (ifnull(@PLAKODU, '') <> '' AND r.PLASIYER_KODU = @PLAKODU)
       OR (ifnull(@CARIKOD, '') <> '' AND r.CARI_KOD = @CARIKOD))
  AND NOT EXISTS (SELECT 1 FROM tb_reklamdetay d WHERE d.reklam_id = r.INCKEYNO AND d.terminal_no = @TERMINALNO
                  AND d.musteri_id = (CASE WHEN ifnull(@PLAKODU, '') <> '' THEN @PLAKODU ELSE @CARIKOD END))
ORDER BY r.INCKEYNO
LIMIT 1;
