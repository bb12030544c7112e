-- @params: @IPOS INTEGER
-- One page (at most ten) of the footer pictures valid now, the newest first.
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
FROM TB_FOOTER
WHERE BASLAMA_ZAMANI <= getdate() AND BITIS_ZAMANI >= substr(getdate(), 1, 10)
ORDER BY INCKEYNO DESC
LIMIT 10 OFFSET ifnull(@IPOS, 0);
