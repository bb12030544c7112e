-- @params: @KONUM TEXT, @IPOS INTEGER
-- One page (at most ten) of the banner pictures of a position valid now: started, and ending today
-- or later; in the order they were entered.
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
FROM TB_BANNER
WHERE KONUM = @KONUM AND BASLAMA_ZAMANI <= getdate() AND BITIS_ZAMANI >= substr(getdate(), 1, 10)
ORDER BY INCKEYNO
LIMIT 10 OFFSET ifnull(@IPOS, 0);
